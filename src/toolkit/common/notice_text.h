#pragma once

#include <string>

#include "engine/prelude.h"

namespace ORU::Common {

// A banner that fades in, shows a message for two seconds and fades out. Its background belongs on
// the banner's own object, with the text below it.
class NoticeText : public Component {
 public:
  void Describe(Fields& fields) override;

  // Hides the banner. `host` runs its waits, since the banner itself is hidden at times.
  void Setup(Ref<Component> host);
  void ShowIncorrect() { Show("Incorrect answer!"); }
  void ShowTryLater() { Show("Wrong answer too many times. Please try again later!"); }

 private:
  void Show(const std::string& message);
  void FadeOut();
  void Hide();

  Ref<Image> _bg;
  Ref<Text> _text;
  Ref<Component> _routineHost;
  RoutineHandle _corou;
};

}  // namespace ORU::Common
