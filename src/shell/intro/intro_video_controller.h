#pragma once

#include <vector>

#include "engine/media/video_player.h"
#include "engine/prelude.h"

// Fades the intro video out when it ends, and then starts the bus ride.
class IntroVideoController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  Ref<VideoPlayer> videoPlayer;
  // The video's alpha at evenly spaced remaining times, from none to the whole fade.
  std::vector<float> introFaderCurve;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HideIntroVideo();
  Routine FadeOut();
};
