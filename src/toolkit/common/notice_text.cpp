/*
 * Runs one message at a time, a new one restarting the cycle. Setup must come first, as Show waits
 * on its host.
 */
#include "toolkit/common/notice_text.h"

#include "toolkit/common/delay_call_master.h"

namespace ORU::Common {
namespace {

constexpr float kAnimTime = 0.3f;
constexpr float kShowTime = 2;

void FadeIn(Ref<TintedVisual> part) {
  // Ends a fade-out left from the last message, which would work against this fade-in.
  Tweens::Kill(part);
  part->object().Show();
  part->SetAlpha(0);
  Fade(part, 1, kAnimTime);
}

}  // namespace

void NoticeText::Describe(Fields& fields) {
  fields.Required("_bg", _bg);
  fields.Required("_text", _text);
}

void NoticeText::Setup(Ref<Component> host) {
  _routineHost = host;
  object().Hide();
  _text->object().Hide();
}

void NoticeText::Show(const std::string& message) {
  // The earlier message's wait would otherwise fade this one out too soon.
  _corou.Stop();
  _text->SetText(message);
  FadeIn(_bg);
  FadeIn(_text);
  _corou = _routineHost->StartRoutine(
      DelayCallMaster::WaitAndDoIE(kShowTime, WhileAlive(this, [this] { FadeOut(); })));
}

void NoticeText::FadeOut() {
  Fade(_text, 0, kAnimTime);
  // Both fades last equally long, so the text is done too.
  Fade(_bg, 0, kAnimTime).OnComplete(this, [this] { Hide(); });
}

void NoticeText::Hide() {
  _text->object().Hide();
  _bg->object().Hide();
}

}  // namespace ORU::Common
