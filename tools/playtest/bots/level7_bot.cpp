#include <vector>

#include "levels/level7/item_kinds.h"
#include "levels/level7/item_on_cay_thong.h"
#include "levels/level7/thung_do.h"
#include "levels/level7/thung_do_part.h"
#include "playtest/bots/level_bot.h"

namespace Playtest {
namespace {

using namespace Level7;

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

// Sorts what rides by, as a child would: the ornament's look tells its box and slot.
class Level7Bot : public LevelBot {
 public:
  explicit Level7Bot(std::uint64_t seed) : _random(seed) {}

  std::string Phase() override {
    if (IsShown(InLevel("DecoratingPanel"))) {
      const auto tree = InLevel("Tree")->GetComponent<ItemOnCayThong>();
      return tree->FreeSlotCount() == 0 ? "decorated" : "decorating";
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
  void Sort(Player& player) {
    const Ref<SceneObject> items = InLevel("Items");
    if (!items) return;
    const Rect view = VisibleWorld();
    for (const auto& item : items->Children()) {
      const auto part = item->GetComponent<ThungDoPart>();
      const auto point = TouchPoint(item);
      if (!part->IsAllowDrag() || !point || point->x < view.min.x + kEdgeMargin ||
          point->x > view.max.x - kEdgeMargin) {
        continue;
      }
      const Ref<SceneObject> slot = EmptySlotFor(*part);
      if (!slot) continue;
      player.Drag(*point, slot->transform().Position(), 0.4f);
      player.Wait(0.3f);
      return;
    }
  }

  static Ref<SceneObject> EmptySlotFor(const ThungDoPart& part) {
    for (const char* name : {"LeftBox", "RightBox"}) {
      const Ref<SceneObject> box = InLevel(name);
      if (box->GetComponent<ThungDo>()->ItemColor() != part.ItemColorEnum) continue;
      const auto kind = static_cast<std::size_t>(part.ItemTrongThungDoTypeEnum);
      const Ref<SceneObject> slot = box->FindInside(EnumNames(part.ItemTrongThungDoTypeEnum)[kind]);
      return slot->Child(0)->IsActive() ? Ref<SceneObject>() : slot;
    }
    return {};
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
