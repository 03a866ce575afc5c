#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace ORU::Ads {
class AdAsset;
}

namespace ORU::Ads::Format {

// What the two house advert screens share: pausing the game, the reports and the install link.
class AdsFormatBase : public Component {
 public:
  void Describe(Fields& fields) override;

  static Tween TweenChangeAlphaImage(Ref<Image> image, float start, float to, float duration,
                                     bool isUsingUnscaleTime);

 protected:
  // Shows the screen with the advert's icon and title, and keeps its link.
  void Present(const AdAsset& asset);
  virtual void Callback_OpenStore();
  static void TrackingShowAds(bool isInterAds, const std::string& showPos);
  static void TrackingClickAds(bool isInterAds);
  void PauseGame();
  void ResumeGame();

 private:
  Ref<SceneObject> inforBtn;
  Ref<Image> iconImage;
  Ref<Text> nameText;
  // Set while the game is paused.
  std::optional<float> currentTimeScale;
  std::string urlGame;
};

}  // namespace ORU::Ads::Format
