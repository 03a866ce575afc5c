/*
 * Repeats a hint while it is allowed: CheckShowTurtorial slides the hand when a friend is hungry
 * and no portion is dragged, and otherwise tries again later. Both paths come back through
 * CheckLater, so hints are about 4.6 seconds apart, 0.6 of slide and 4 of wait.
 */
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
  // Clearing the flag ends the loop here, at the next check; it does not cut a slide under way.
  if (!_allowShowTurtorial) return;
  if (!AnyPortionDragging() && FirstHungry()) return ShowTurtorial();
  CheckLater();
}

void FoodRound::ShowTurtorial() {
  const std::optional<Hint> hint = FindHint();
  // A friend may be hungry while no portion is free for it, so the search is tried again later.
  if (!hint) return CheckLater();
  SlideHand(_turtorialHand, hint->from, hint->to, [this] { CheckLater(); });
}

void FoodRound::StopShowTurtorial() { HideHand(_turtorialHand); }

void FoodRound::SlideHand(Ref<SceneObject> hand, Vec3 from, Vec3 to, Callback then) {
  Sequence(this)
      .Call([hand, from] {
        // Placed before it is shown, so the hand does not flash at its last spot.
        hand->transform().SetPosition(from);
        hand->Show();
      })
      .Append(Move(hand, to, kHandSlideSeconds))
      .Call([hand, then = std::move(then)] {
        HideHand(hand);
        then();
      });
}

void FoodRound::HideHand(Ref<SceneObject> hand) {
  Tweens::Kill(hand);
  hand->Hide();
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
