// Plays the cooking level as a child would: it reads what each friend asks for in its bubble, and
// brings the raw food, holds the sauce over the dish, and serves the cooked dish to its owner.
#include <optional>
#include <string>

#include "playtest/bots/level_bot.h"

namespace Playtest {
namespace {

constexpr int kSeats = 3;
constexpr float kHoldSeconds = 3.5f;
constexpr float kStartCookingSeconds = 0.8f;
constexpr float kCarrySeconds = 0.4f;
// From a friend's feet to its face, in world units.
constexpr float kFaceHeight = 2.6f;
// A bottle held this far above a dish pours onto it.
constexpr float kPourHeight = 1.6f;

Ref<SceneObject> Customer(int seat) { return SceneObject::Find("Customer" + std::to_string(seat)); }
Ref<SceneObject> Slot(int seat) { return SceneObject::Find("Slot" + std::to_string(seat)); }
// Absent while it is not on the grill.
Ref<SceneObject> Dish(int seat) { return SceneObject::Find("Dish" + std::to_string(seat)); }

std::vector<Ref<SceneObject>> Pieces(const char* container) {
  std::vector<Ref<SceneObject>> pieces;
  if (const auto parent = SceneObject::Find(container)) {
    for (const auto& piece : parent->Children()) {
      if (piece->IsActive()) pieces.push_back(piece);
    }
  }
  return pieces;
}

const Sprite& SpriteOf(const SceneObject& object) {
  return object.GetComponent<Image>()->GetSprite();
}

// What the friend's bubble shows, if it shows anything.
std::optional<Sprite> Wish(int seat) {
  const auto customer = Customer(seat);
  if (!customer) return std::nullopt;
  const auto bubble = customer->FindInside("Bubble");
  if (!bubble->IsActiveInHierarchy()) return std::nullopt;
  return SpriteOf(*bubble->Child(0));
}

Ref<SceneObject> PieceShowing(const std::vector<Ref<SceneObject>>& pieces, const Sprite& sprite) {
  for (const auto& piece : pieces) {
    if (SpriteOf(*piece) == sprite && TouchPoint(piece)) return piece;
  }
  return nullptr;
}

bool IsLocked(const SceneObject& bottle) { return bottle.Child(1)->IsActive(); }
bool IsCooked(const SceneObject& dish) { return dish.Child(1)->IsActive(); }
bool IsCooking(const SceneObject& dish) { return dish.Child(0)->IsActive(); }
// A dish in the hand hides its cooked marker.
bool IsCarried(const SceneObject& dish) { return dish.Parent()->Name() == "DragLayer"; }
Vec2 Centre(const SceneObject& object) { return object.transform().Position(); }

class Level3Bot : public LevelBot {
 public:
  std::string Phase() override {
    int seated = 0;
    while (seated < kSeats && Customer(seated)) ++seated;
    if (seated == 0) return "arriving";
    const std::string stage = "stage" + std::to_string(seated) + "_";
    if (!Pieces("FoodContainer").empty()) return stage + "food";
    if (Pieces("SourceContainer").empty()) return stage + "ordering";
    for (int seat = 0; seat < seated; ++seat) {
      const auto dish = Dish(seat);
      if (dish && !IsCooked(*dish) && !IsCarried(*dish)) return stage + "sauce";
    }
    return stage + "serving";
  }

  void Act(Player& player) override {
    if (BringFood(player) || Serve(player) || PourWanted(player) || StartCooking(player)) return;
  }

 private:
  static bool BringFood(Player& player) {
    const auto pieces = Pieces("FoodContainer");
    if (pieces.empty()) return false;
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto wish = Wish(seat);
      if (!wish || Dish(seat)) continue;
      if (const auto piece = PieceShowing(pieces, *wish)) {
        return player.DragFrom(piece, Centre(*Slot(seat)), kCarrySeconds);
      }
    }
    return false;
  }

  static bool Serve(Player& player) {
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto dish = Dish(seat);
      if (!Customer(seat) || !dish || !IsCooked(*dish)) continue;
      const Vec2 face = Centre(*Customer(seat)) + Vec2(0, kFaceHeight);
      if (player.DragFrom(dish, face, kCarrySeconds)) return true;
    }
    return false;
  }

  static bool Hold(Player& player, const Ref<SceneObject>& bottle, int seat, float seconds) {
    const auto from = TouchPoint(bottle);
    if (!from) return false;
    player.Press(*from);
    player.MoveTo(Centre(*Slot(seat)) + Vec2(0, kPourHeight), kCarrySeconds);
    player.Wait(seconds);
    player.Release();
    return true;
  }

  static bool PourWanted(Player& player) {
    const auto bottles = Pieces("SourceContainer");
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto wish = Wish(seat);
      if (!wish || !Dish(seat) || IsCooked(*Dish(seat))) continue;
      const auto bottle = PieceShowing(bottles, *wish);
      if (bottle && !IsLocked(*bottle)) return Hold(player, bottle, seat, kHoldSeconds);
    }
    return false;
  }

  // A dish cooks once any sauce has touched it.
  static bool StartCooking(Player& player) {
    const auto bottles = Pieces("SourceContainer");
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto dish = Dish(seat);
      if (!dish || IsCooked(*dish) || IsCooking(*dish)) continue;
      for (const auto& bottle : bottles) {
        if (!IsLocked(*bottle) && Hold(player, bottle, seat, kStartCookingSeconds)) return true;
      }
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel3Bot(std::uint64_t) { return std::make_unique<Level3Bot>(); }

}  // namespace Playtest
