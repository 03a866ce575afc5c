// Plays the picnic: picks a free cloth, confirms it, then serves every round as a child would,
// looking only at what is on the screen.
#include <array>
#include <string>

#include "playtest/bots/level_bot.h"
#include "playtest/player.h"

namespace Playtest {
namespace {

constexpr std::array kFriends{"Tobrik", "Merin", "Juv"};
constexpr std::array kDonuts{"Pink", "Chocolate", "Blue"};
constexpr std::array kCakes{"TobrikCake", "MerinCake", "JuvCake"};
constexpr std::array kGlasses{"Glass0", "Glass1", "Glass2"};
constexpr std::array kPieces{"RightPiece", "LeftPiece", "MiddlePiece"};
constexpr std::array kKnives{"Knife0", "Knife1"};

// A food dropped here lands on the friend's lap, well inside the friend.
constexpr Vec2 kLap{0, 1.5f};
// How far down a knife is drawn: the whole of its line and a little more.
constexpr float kCutLength = 4.2f;
constexpr float kCutSeconds = 1.2f;
constexpr float kAfterServing = 0.6f;
constexpr float kPourSeconds = 1.9f;
// A glass whose milk has not risen above this is empty.
constexpr float kEmptyMilkBelow = -200;
constexpr float kFullMilkFrom = -101;

bool IsShown(const std::string& name) { return static_cast<bool>(SceneObject::Find(name)); }

template <std::size_t N>
bool AnyShown(const std::array<const char*, N>& names) {
  return std::ranges::any_of(names, [](const char* name) { return IsShown(name); });
}

// The glasses are served once the box has filled them all; those drunk are gone.
bool GlassesAreFull() {
  for (int i = 0; i < std::ssize(kGlasses); ++i) {
    const Ref<SceneObject> milk = SceneObject::Find("Milk" + std::to_string(i));
    if (milk && milk->rect().AnchoredPosition().y <= kFullMilkFrom) return false;
  }
  return true;
}

class Level4Bot : public LevelBot {
 public:
  std::string Phase() override {
    if (IsShown("ChooseTableClothPanel")) return "cloth";
    if (IsShown("Level4WinningPanel")) return "won";
    if (AnyShown(kDonuts)) return "donut";
    if (AnyShown(kCakes)) return "cake";
    if (AnyShown(kGlasses)) return GlassesAreFull() ? "milk_serve" : "milk_fill";
    if (AnyShown(kKnives)) return "melon_cut";
    if (AnyShown(kPieces)) return "melon_serve";
    return "between_rounds";
  }

  void Act(Player& player) override {
    if (player.TapOn(SceneObject::Find("AcceptButton"))) return;
    if (IsShown("TableClothContainer")) {
      ChooseCloth(player);
    } else if (!CutMelon(player) && !FillGlass(player)) {
      Serve(player);
    }
  }

 private:
  void ChooseCloth(Player& player) {
    // Both free cloths, by turns, so that a pick never repeats the cloth already laid.
    const char* cloth = _clothTaps++ % 2 == 0 ? "Cloth0" : "Cloth1";
    player.TapOn(SceneObject::Find(cloth));
    player.Wait(0.3f);
  }

  bool CutMelon(Player& player) {
    for (const char* name : kKnives) {
      const Ref<SceneObject> knife = SceneObject::Find(name);
      const auto point = TouchPoint(knife);
      if (!point) continue;
      player.Press(*point);
      player.MoveTo(*point - Vec2(0, kCutLength), kCutSeconds);
      player.Release();
      return true;
    }
    return false;
  }

  bool FillGlass(Player& player) {
    const Ref<SceneObject> box = SceneObject::Find("MilkBox");
    if (!TouchPoint(box)) return false;
    for (int i = 0; i < std::ssize(kGlasses); ++i) {
      const Ref<SceneObject> milk = SceneObject::Find("Milk" + std::to_string(i));
      if (!milk || milk->rect().AnchoredPosition().y > kEmptyMilkBelow) continue;
      if (!player.DragFrom(box, PositionOf(SceneObject::Find(kGlasses[i])))) return false;
      player.Wait(kPourSeconds);
      return true;
    }
    return false;
  }

  void Serve(Player& player) {
    for (const char* friendName : kFriends) {
      const Ref<SceneObject> friendObject = SceneObject::Find(friendName);
      if (!friendObject || !IsShown(std::string(friendName) + "Wish")) continue;
      const Ref<SceneObject> food = FoodFor(friendName);
      if (!food) continue;
      if (player.DragFrom(food, Vec2(PositionOf(friendObject)) + kLap)) {
        player.Wait(kAfterServing);
        return;
      }
    }
  }

  // A portion that can be picked up now and that this friend eats.
  static Ref<SceneObject> FoodFor(const std::string& friendName) {
    const auto touchable = [](const char* name) {
      const Ref<SceneObject> food = SceneObject::Find(name);
      return TouchPoint(food) ? food : Ref<SceneObject>();
    };
    if (AnyShown(kCakes)) return touchable((friendName + "Cake").c_str());
    if (AnyShown(kGlasses) && !GlassesAreFull()) return {};
    for (const auto& names : {kDonuts, kGlasses, kPieces}) {
      for (const char* name : names) {
        if (const Ref<SceneObject> food = touchable(name)) return food;
      }
    }
    return {};
  }

  int _clothTaps = 0;
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel4Bot(std::uint64_t) { return std::make_unique<Level4Bot>(); }

}  // namespace Playtest
