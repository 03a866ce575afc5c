#include "engine/components.h"

#include "engine/animation/skeleton_components.h"
#include "engine/data/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterComponents(Registry& registry) {
  registry.Add<Camera, SpriteRenderer>();
  registry.AddCheck([] { Sorting::LayerNamed("Default"); });

  registry.Add<Button, Canvas, CanvasGroup, EventTrigger, Image, Mask, RawImage, Text>();

  registry.Add<BoneFollower, SkeletonAnimation, SkeletonGraphic>();
  registry.AddCheck([] { std::ranges::for_each(SkeletonData::List(), SkeletonAsset::Load); });
}

}  // namespace Engine
