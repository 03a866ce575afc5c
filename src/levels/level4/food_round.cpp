#include "levels/level4/food_round.h"

namespace Level4 {
namespace {

constexpr float kRecheckSeconds = 4;
constexpr float kHandSlideSeconds = 0.6f;

}  // namespace

void FoodRound::Describe(Fields& fields) {
  fields.Required("_turtorialHand", _turtorialHand);
  fields.Required("_dragParent", _dragParent);
}

void FoodRound::ResetHint() {
  _allowShowTurtorial = false;
  _turtorialHand->Hide();
}

void FoodRound::StartShowTurtorial() {
  _allowShowTurtorial = true;
  CheckShowTurtorial();
}

void FoodRound::CheckShowTurtorial() {
  if (!_allowShowTurtorial) return;
  if (!AnyPortionDragging() && FirstHungry()) return ShowTurtorial();
  CheckLater();
}

void FoodRound::ShowTurtorial() {
  const std::optional<Hint> hint = FindHint();
  if (!hint) return CheckLater();
  Sequence(this)
      .Call([this, from = hint->from] {
        _turtorialHand->transform().SetPosition(from);
        _turtorialHand->Show();
      })
      .Append(Move(_turtorialHand, hint->to, kHandSlideSeconds))
      .Call([this] {
        StopShowTurtorial();
        CheckLater();
      });
}

void FoodRound::StopShowTurtorial() {
  Tweens::Kill(_turtorialHand);
  _turtorialHand->Hide();
}

void FoodRound::CheckLater() {
  Delay(this, kRecheckSeconds, [this] { CheckShowTurtorial(); });
}

Ref<Character> FoodRound::FirstHungry() const {
  const auto hungry =
      std::ranges::find_if(_characters, [](const auto& c) { return !c->hasEatten; });
  return hungry != _characters.end() ? *hungry : Ref<Character>();
}

}  // namespace Level4
