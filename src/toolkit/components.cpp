/*
 * Enters the toolkit's component types and two settings types in the engine's registry.
 * RegisterComponents is a plain run of calls and keeps nothing itself; a new component type needs
 * its entry here for the registry to learn of it.
 */
#include "toolkit/components.h"

#include "engine/data/registry.h"
#include "toolkit/actionlib/drag_follow_path.h"
#include "toolkit/actionlib/drag_object.h"
#include "toolkit/animation/animation_spine_controller.h"
#include "toolkit/common/first_scene_init.h"
#include "toolkit/common/keep_ratio.h"
#include "toolkit/common/load_scene_manager.h"
#include "toolkit/common/motion_manager.h"
#include "toolkit/common/notice_text.h"
#include "toolkit/common/safe_area.h"
#include "toolkit/helpers/alpha_hit.h"
#include "toolkit/helpers/canvas_attached_camera.h"
#include "toolkit/helpers/custom_button.h"
#include "toolkit/helpers/grid_control_size.h"
#include "toolkit/helpers/infinite_scroll.h"
#include "toolkit/helpers/internet_checker_canvas.h"
#include "toolkit/helpers/scroll_content.h"
#include "toolkit/tutorial/tutorial_manager.h"
#include "toolkit/uiextend/scroll_infinity.h"

namespace ORU {

void RegisterComponents(Registry& registry) {
  using namespace ActionLib;
  using namespace Common;

  // Two separate types end in the name SafeArea, and the Library qualifier is what tells them
  // apart.
  registry
      .Add<FirstSceneInit, KeepRatio, LoadSceneManager, NoticeText, SafeArea, Library::SafeArea>();
  registry.Add<CustomPath, DragFollowPath, DragObject, PointDir>();
  registry.Add<Animation::AnimationSpineController>();
  registry.Add<Tutorial::TutorialManager, UIExtend::ScrollInfinity>();
  registry.Add<AlphaHit, CanvasAttachedCamera, CustomButton, GridControlSize, InfiniteScroll,
               InternetCheckerCanvas, ScrollContent>();

  // Settings go in under a name as well as a type, taken from the type's own constant so that the
  // two cannot drift apart.
  registry.AddSettings<LoadSceneSettings>(LoadSceneSettings::kResourceName);
  registry.AddSettings<MotionManager>(MotionManager::kResourceName);
}

}  // namespace ORU
