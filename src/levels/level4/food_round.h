#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "levels/level4/character.h"

namespace Level4 {

// What the four rounds share: the friends handed over by the level controller, and the hand that
// shows an idle child which portion goes to which friend.
class FoodRound : public Component {
 public:
  void Describe(Fields& fields) override;

  void GetAllCharacter(std::vector<Ref<Character>> characters) {
    _characters = std::move(characters);
  }

  void StartShowTurtorial();
  void CheckShowTurtorial();
  void ShowTurtorial();
  void StopShowTurtorial();

  bool AllowShowTurtorial() const { return _allowShowTurtorial; }
  void SetAllowShowTurtorial(bool allow) { _allowShowTurtorial = allow; }

 protected:
  struct Hint {
    Vec3 from;
    Vec3 to;
  };

  virtual bool AnyPortionDragging() const = 0;
  // Where the hand goes from and to; none when nothing is left to show.
  virtual std::optional<Hint> FindHint() const = 0;

  // The first friend that has not eaten.
  Ref<Character> FirstHungry() const;
  // Hides the hand, for the first step of a round.
  void ResetHint();
  // Shows the hand sliding from one point to another; when it gets there it hides, and `then`.
  void SlideHand(Ref<SceneObject> hand, Vec3 from, Vec3 to, Callback then);
  static void HideHand(Ref<SceneObject> hand);

  Ref<SceneObject> _turtorialHand;
  Ref<SceneObject> _dragParent;
  std::vector<Ref<Character>> _characters;

 private:
  void CheckLater();

  bool _allowShowTurtorial = false;
};

// A round of one kind of portion. `Self` takes the single-instance slot of its kind.
template <class Self, class Portion>
class Round : public FoodRound {
 public:
  static inline Ref<Self> Ins;

 protected:
  void Awake() override { Ins = static_cast<Self*>(this); }

  // The portion list, under the name that the data gives it.
  void DescribePortions(Fields& fields, std::string_view key) {
    FoodRound::Describe(fields);
    fields.Required(key, _portions);
  }

  // Each portion learns its index and its home.
  void InitPortions(const char* itemType, bool isAllowDrag, bool isAllowDropBeforeDoStuff) {
    for (int i = 0; i < std::ssize(_portions); ++i) {
      _portions[i]->Id = i;
      _portions[i]->Init(itemType, _dragParent, isAllowDrag, isAllowDropBeforeDoStuff);
    }
  }

  bool AnyPortionDragging() const override {
    return std::ranges::any_of(_portions,
                               [](const auto& portion) { return portion->IsDragging(); });
  }

  bool IsFree(const Ref<Portion>& portion) const {
    return !portion->IsDragging() && !portion->IsInPos();
  }

  std::optional<Hint> FindHint() const override {
    const auto portion =
        std::ranges::find_if(_portions, [this](const auto& p) { return IsFree(p); });
    const Ref<Character> friendToFeed = FirstHungry();
    if (portion == _portions.end() || !friendToFeed) return std::nullopt;
    return Hint{PositionOf(*portion), PositionOf(friendToFeed)};
  }

  std::vector<Ref<Portion>> _portions;
};

}  // namespace Level4
