#pragma once

#include <string>

#include "engine/media/video_player.h"
#include "engine/prelude.h"
#include "engine/ui/raw_image.h"

namespace ORU::CrossPromoIAA {

enum class CurrentResolution { NormalScreen, LongScreen, TabletScreen };

// What the two overlays share: they stop the game, can be closed after a wait, and lead to the
// promoted app.
class Overlay : public Component {
 public:
  void Describe(Fields& fields) override;

  Event<> OnAdClicked;
  Event<> OnAdClosed;
  Event<> OnAdDidRecordImpression;

 protected:
  // `kind` is the overlay's name in analytics events.
  explicit Overlay(const char* kind) : _kind(kind) {}

  void Awake() override;
  // `onClose` runs when the overlay is closed or its link is followed.
  void Begin(Callback onClose);
  void LoadClip(VideoPlayer& player, CurrentResolution resolution);
  void RecordImpressionAndWait();

  Ref<Image> fillCloseButton;
  Ref<RawImage> videoImage;

 private:
  void LogEvent(const std::string& action) const;
  Routine WaitToClose();
  void RaiseClosed();
  void OnClickClose();
  void OnClickLink();

  const char* _kind;
  Ref<Button> buttonClose;
  Ref<Button> openLink;
  VideoClip videoClipPhone;
  VideoClip videoClipTablet;
  RenderTexture texturePhone;
  RenderTexture textureTablet;
  std::string packageName;
  Callback _onClose;
};

}  // namespace ORU::CrossPromoIAA
