// Sorts the ornaments on the belt into the box of their colour, then decorates the tree, as a child
// would: it matches pictures and reaches for what a finger can take.
#include <vector>

#include "playtest/bots/level_bot.h"
#include "playtest/bots/looks.h"

namespace Playtest {
namespace {

// In world units: a pull this far sideways takes a decoration out of the strip.
constexpr float kPullOut = 1.5f;
constexpr float kScroll = 4;
// Ornaments this close to the edge of the view ride off before the finger gets there.
constexpr float kEdgeMargin = 1.2f;

bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }

// Names such as "Tree" may stand elsewhere too, so they are looked for inside the level.
Ref<SceneObject> InLevel(std::string_view name) {
  const Ref<SceneObject> level = SceneObject::Find("Level7");
  return level ? level->FindInside(name) : Ref<SceneObject>();
}

// An ornament's picture is named for its kind and colour, as "bell_red"; a box's for its colour,
// as "box_red"; and an empty slot's for the kind it waits for, as "bell_empty".
struct Look {
  std::string kind;
  std::string colour;
};

Look LookOf(const SceneObject& ornament) {
  const std::string picture = PictureOf(ornament);
  const auto split = picture.rfind('_');
  if (split == std::string::npos) return {};
  return {picture.substr(0, split), picture.substr(split + 1)};
}

// The slot of that box that waits for the ornament and is still empty, if any.
Ref<SceneObject> EmptySlotFor(const Look& look) {
  for (const char* name : {"LeftBox", "RightBox"}) {
    const Ref<SceneObject> box = InLevel(name);
    if (!box || PictureOf(*box->FindInside("Picture")) != "box_" + look.colour) continue;
    for (const auto& slot : box->Children()) {
      if (PictureOf(*slot) != look.kind + "_empty") continue;
      return IsShown(slot->FindInside("Filled")) ? Ref<SceneObject>() : slot;
    }
  }
  return {};
}

int DecorationsOnTree() {
  int shown = 0;
  for (const auto& slot : InLevel("Tree")->FindInside("Slots")->Children()) shown += IsShown(slot);
  return shown;
}

class Level7Bot : public LevelBot {
 public:
  explicit Level7Bot(std::uint64_t seed) : _random(seed) {}

  std::string Phase() override {
    if (IsShown(InLevel("DecoratingPanel"))) {
      const int slots = InLevel("Tree")->FindInside("Slots")->ChildCount();
      return DecorationsOnTree() == slots ? "decorated" : "decorating";
    }
    if (IsShown(InLevel("BlackScreen"))) return "curtain";
    return "sorting";
  }

  void Act(Player& player) override {
    if (IsShown(InLevel("DecoratingPanel"))) return Decorate(player);
    if (!IsShown(InLevel("BlackScreen"))) Sort(player);
    player.Wait(0.1f);
  }

 private:
  // An ornament that flies into a box or falls lets the finger through, so only those that ride
  // have a touch point.
  static void Sort(Player& player) {
    const Ref<SceneObject> items = InLevel("Items");
    if (!items) return;
    const Rect view = VisibleWorld();
    for (const auto& item : items->Children()) {
      const auto point = TouchPoint(item);
      if (!point || point->x < view.min.x + kEdgeMargin || point->x > view.max.x - kEdgeMargin) {
        continue;
      }
      const Ref<SceneObject> slot = EmptySlotFor(LookOf(*item));
      if (!slot) continue;
      player.Drag(*point, slot->transform().Position(), 0.4f);
      player.Wait(0.3f);
      return;
    }
  }

  // Takes any decoration in the middle of the strip, so that the tree gets a mix.
  void Decorate(Player& player) {
    const Ref<SceneObject> strip = InLevel("DecorationStrip");
    const Vec2 stripCentre = strip->transform().Position();
    std::vector<Vec2> points;
    for (const auto& decoration : strip->Child(0)->Children()) {
      const auto point = TouchPoint(decoration);
      if (point && glm::abs(point->y - stripCentre.y) < 2) points.push_back(*point);
    }
    if (points.empty()) return;
    const Vec2 from = _random.Pick(points);
    // Now and then it scrolls on, as a child looking for another colour does.
    if (_random.Range(0, 3) == 0) {
      player.Drag(from, from + Vec2(0, kScroll), 0.3f);
      return;
    }
    const Vec2 target = Vec2(InLevel("Tree")->transform().Position()) +
                        Vec2(_random.Range(-2.0f, 2.0f), _random.Range(-3.0f, 3.0f));
    player.Press(from);
    player.MoveTo(from + Vec2(kPullOut, 0), 0.15f);
    player.MoveTo(target, 0.4f);
    player.Wait();
    player.Release();
    player.Wait(0.3f);
  }

  RandomGenerator _random;
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel7Bot(std::uint64_t seed) {
  return std::make_unique<Level7Bot>(seed);
}

}  // namespace Playtest
