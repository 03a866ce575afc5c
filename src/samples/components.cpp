/*
 * Adds the component types of the demonstrations to the engine's registry, in groups that roughly
 * follow the sample folders.
 */
#include "samples/components.h"

#include "engine/data/registry.h"
#include "samples/engine/playground.h"
#include "samples/engine/sprite_swarm.h"
#include "samples/services/remote_config_test.h"
#include "samples/services/services_sample.h"
#include "samples/toolkit/drag_demos.h"
#include "samples/toolkit/load_scene_demos.h"
#include "samples/toolkit/scroll_infinity_demo.h"
#include "samples/toolkit/test_anim.h"
#include "samples/toolkit/tutorial_demos.h"

// A new demonstration needs its header above and its type in one of these calls. The using
// directive reaches the nested ORU namespaces, while Playground and SpriteSwarm are found because
// this function belongs to Samples.
void Samples::RegisterComponents(Engine::Registry& registry) {
  using namespace ORU;

  registry.Add<Playground, SpriteSwarm, ServicesSample, Remote::RemoteConfigTest>();
  registry.Add<ActionLib::DemoDragObject, ActionLib::DragFollowPathDemo,
               ActionLib::MoveFollowPathDemo>();
  registry.Add<Common::AnimLoadSceneDemo, Common::LoadSceneDemo, Animation::TestAnim>();
  registry.Add<UIExtend::ScrollInfinityDemoItem, UIExtend::ScrollInfinityDemoManager>();
  registry.Add<Tutorial::Demo1, Tutorial::Demo2, Tutorial::Demo3>();
}
