/*
 * Runs a small catching game. The DropStar action copies a template star, dragging moves this
 * object sideways, and a star that enters its trigger is destroyed, counted and celebrated.
 */
#include "samples/engine/playground.h"

namespace Samples {

void Playground::Describe(Fields& fields) {
  fields.Required("star", _star);
  fields.Required("skeleton", _skeleton);
  fields.Required("sparkle", _sparkle);
  fields.Required("chime", _chime);
  fields.Required("counter", _counter);
  fields.Required("video", _video);
  fields.Required("television", _television);
  fields.Action("DropStar", [this] { DropStar(); });
}

void Playground::Start() { _television->SetTexture(_video->GetTexture()); }

void Playground::OnDrag(const PointerEvent& event) {
  // Only x follows the pointer; y keeps its present value.
  transform().SetPositionXY({event.WorldPosition().x, transform().Position().y});
}

void Playground::DropStar() {
  constexpr float kFallSeconds = 3;
  const auto star = Instantiate(_star, _star->Parent());
  star->Show();
  // Removes a star that nobody catches.
  Delay(star, kFallSeconds, [star] { star->Destroy(); });
}

void Playground::OnTriggerEnter(Collider2D& star) {
  star.object().Destroy();
  _sparkle->Play();
  _chime->Play();
  _counter->SetText(std::to_string(++_caught));
  Log::Info("Caught star {}", _caught);

  _skeleton->State().SetAnimation("Jump_Win", false);
  // The counter swells for 0.2 seconds and shrinks back for 0.8, so the idle animation returns one
  // second after the catch.
  Sequence(this).Append(Scale(_counter, 1.5f, 0.2f)).Append(Scale(_counter, 1, 0.8f)).Call([this] {
    _skeleton->State().SetAnimation("Idle", true);
  });
}

}  // namespace Samples
