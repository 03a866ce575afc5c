/*
 * Tells a registry which component types the engine has and gives it two checks to go with them,
 * passed as functions for the registry to call.
 */
#include "engine/components.h"

#include "engine/animation/clip_animation.h"
#include "engine/animation/skeleton_components.h"
#include "engine/data/registry.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterComponents(Registry& registry) {
  registry.Add<AudioSource, VideoPlayer>();
  registry.Add<Camera, SpriteRenderer>();
  // The layer it finds is dropped: the lookup itself is the check.
  registry.AddCheck([] { Sorting::LayerNamed("Default"); });

  registry
      .Add<Button, Canvas, CanvasGroup, EventTrigger, Image, Mask, RawImage, ScrollRect, Text>();
  registry.Add<ClipAnimation, ParticleSystem, TrailRenderer>();
  registry.Add<BoxCollider2D, CircleCollider2D, Rigidbody2D>();

  registry.Add<BoneFollower, SkeletonAnimation, SkeletonGraphic>();
  // Goes through every skeleton among the assets, not only those that a scene uses, so a bad file
  // is found even where nothing shows it.
  registry.AddCheck([] { std::ranges::for_each(SkeletonData::List(), SkeletonAsset::Load); });
}

}  // namespace Engine
