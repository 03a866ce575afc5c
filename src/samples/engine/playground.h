#pragma once

#include "engine/animation/skeleton_components.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/ui/raw_image.h"

namespace Samples {

// The sample that shows the engine's parts together. It sits on a friend who is dragged about to
// catch the stars that the buttons drop.
class Playground : public Component, public DragHandler, public TriggerListener {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  void OnDrag(const PointerEvent& event) override;
  void OnTriggerEnter(Collider2D& star) override;
  void DropStar();

  Ref<SceneObject> _star;
  Ref<SkeletonGraphic> _skeleton;
  Ref<ParticleSystem> _sparkle;
  Ref<AudioSource> _chime;
  Ref<Text> _counter;
  Ref<VideoPlayer> _video;
  Ref<RawImage> _television;
  int _caught = 0;
};

}  // namespace Samples
