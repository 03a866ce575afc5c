// Builds the three tents with the free skins and seats the friends, as a child would: it looks for
// what is showing and touches it.
#include <array>
#include <string>

#include "playtest/bots/level_bot.h"
#include "playtest/bots/looks.h"

namespace Playtest {
namespace {

constexpr std::array kPanels{"FirstTentPanel", "SecondTentPanel", "ThirdTentPanel"};
// Rows go with kPanels by index, and the steps of a row are listed from first to last;
// OpenBuilding searches a row backwards.
constexpr std::array kSteps{std::array{"RopeStep", "PegStep", "SkinStep"},
                            std::array{"WoodStep", "TapeStep", "SkinStep"},
                            std::array{"PumpStep", "SkinStep", "HookStep"}};

// In world units.
constexpr float kRopePull = 6;
constexpr float kInsideTapeEnd = 0.15f;

// Gives null for a missing parent too, so lookups can be chained without a test between them, as
// PickFreeSkin does.
Ref<SceneObject> ShownInside(Ref<SceneObject> parent, std::string_view name) {
  if (!parent) return nullptr;
  const Ref<SceneObject> found = parent->FindInside(name);
  return found && found->IsActiveInHierarchy() ? found : nullptr;
}

Vec2 Where(Ref<SceneObject> object) { return Vec2(PositionOf(object)); }

// The tent panel that is open, and its latest step that shows.
struct Building {
  // Both stay -1 when no tent is being built; callers test `tent` before they index kSteps.
  int tent = -1;
  int step = -1;
  Ref<SceneObject> panel;
};

Building OpenBuilding() {
  for (int tent = 0; tent < std::ssize(kPanels); ++tent) {
    const Ref<SceneObject> panel = SceneObject::Find(kPanels[tent]);
    if (!panel) continue;
    // Later steps come first, so that when an earlier step is still showing beside a later one,
    // the later is taken. A panel with no step showing is passed over.
    for (int step = 2; step >= 0; --step) {
      if (ShownInside(panel, kSteps[tent][step])) return {tent, step, panel};
    }
  }
  return {};
}

bool SeatIsFree(const SceneObject& seat) { return PictureOf(seat) == "seat_empty"; }

// A built tent with a free seat, as its seat row shows.
Ref<SceneObject> TentWithRoom() {
  const Ref<SceneObject> camp = SceneObject::Find("Camp");
  for (int place = 0; place < 3; ++place) {
    const Ref<SceneObject> holder = camp->FindInside("Place" + std::to_string(place));
    if (!holder || holder->ChildCount() == 0) continue;
    const Ref<SceneObject> tent = holder->Child(0);
    // The seat row is the tent's last child, however many children come before it.
    const Ref<SceneObject> seats = tent->Child(tent->ChildCount() - 1);
    for (const auto& seat : seats->Children()) {
      if (seat->IsActiveInHierarchy() && SeatIsFree(*seat)) return tent;
    }
  }
  return nullptr;
}

// Keeps no state of its own: Phase and Act both read the scene afresh, so a drag or tap that did
// not take is simply tried again at a later call. One call of Act makes at most one successful
// move.
class Level5Bot : public LevelBot {
 public:
  std::string Phase() override {
    // Checked before the tents, here and in Act, so seating wins even if a tent panel is open.
    if (const Ref<SceneObject> friends = SceneObject::Find("Friends")) return "seating";
    const Building building = OpenBuilding();
    if (building.tent < 0) return "camp";
    return "tent" + std::to_string(building.tent) + "_" + kSteps[building.tent][building.step];
  }

  void Act(Player& player) override {
    if (SceneObject::Find("Friends")) return SeatAFriend(player);
    const Building building = OpenBuilding();
    if (building.tent < 0) return player.Wait(0.2f);
    const Ref<SceneObject> step = building.panel->FindInside(kSteps[building.tent][building.step]);
    // The skin step has index 1 for the third tent and 2 for the others.
    if (building.step == (building.tent == 2 ? 1 : 2)) return PickFreeSkin(player, step);
    // Gives each pair its own number: tent 1 at step 1 is 1 * 3 + 1 = 4, the tape. The skin steps,
    // 2, 5 and 7, have already returned.
    switch (building.tent * 3 + building.step) {
      case 0:
        return PullRope(player, step);
      case 1:
        return DrivePeg(player, step);
      case 3:
        return LayPole(player, step);
      case 4:
        return PullTape(player, step);
      case 6:
        return Pump(player, step);
      case 8:
        return HangHook(player, step);
      default:
        return player.Wait(0.2f);
    }
  }

 private:
  static void PullRope(Player& player, Ref<SceneObject> step) {
    const Ref<SceneObject> handle = step->FindInside("Handle");
    if (!player.DragFrom(handle, Where(handle) + Vec2{0, kRopePull}, 0.6f))
      return player.Wait(0.2f);
    player.Wait(1.8f);
  }

  static void DrivePeg(Player& player, Ref<SceneObject> step) {
    for (const auto& peg : step->FindInside("Frame")->Children()) {
      if (player.TapOn(ShownInside(peg, "TapZone"))) return player.Wait(0.3f);
    }
    player.Wait(0.2f);
  }

  // Takes two calls or more: one taps the picture, and a later one, which finds the accept button
  // showing, confirms it. The button is looked for first, so the skin is not tapped again once it
  // can be confirmed.
  static void PickFreeSkin(Player& player, Ref<SceneObject> step) {
    const Ref<SceneObject> accept = ShownInside(step, "AcceptButton");
    if (accept) {
      player.Wait(0.6f);
      player.TapOn(accept->FindInside("Button"));
      return player.Wait(0.5f);
    }
    const Ref<SceneObject> freeSkin = ShownInside(step, "Skin0");
    if (!player.TapOn(ShownInside(freeSkin, "Picture"))) player.Wait(0.3f);
  }

  static void LayPole(Player& player, Ref<SceneObject> step) {
    const Vec2 frame = Where(step->FindInside("Frame")) + Vec2{0, 3};
    // Poles are told by the start of their name, and all go to the same point above the frame. A
    // pole that cannot be dragged is passed over for the next; one is laid per call.
    for (const auto& wood : step->Children()) {
      if (wood->Name().starts_with("Wood") && player.DragFrom(wood, frame, 0.5f)) {
        return player.Wait(0.3f);
      }
    }
    player.Wait(0.2f);
  }

  static void PullTape(Player& player, Ref<SceneObject> step) {
    const Ref<SceneObject> tape = step->FindInside("Tape");
    // The drag ends slightly to the right of the mark rather than on it.
    const Vec2 end = Where(step->FindInside("LeftPos")) + Vec2{kInsideTapeEnd, 0};
    if (!player.DragFrom(tape, end, 0.6f)) return player.Wait(0.2f);
    player.Wait(1.2f);
  }

  static void Pump(Player& player, Ref<SceneObject> step) {
    if (!player.TapOn(step->FindInside("Pump"))) return player.Wait(0.2f);
    player.Wait(0.5f);
  }

  static void HangHook(Player& player, Ref<SceneObject> step) {
    // The right side is tried first; the left gets its turn when the right is hidden or its hook
    // cannot be dragged.
    for (const char* side : {"RightSide", "LeftSide"}) {
      const Ref<SceneObject> sideObject = ShownInside(step, side);
      if (!sideObject) continue;
      const Ref<SceneObject> hook = sideObject->FindInside("Hang");
      const Vec2 nail = Where(sideObject->FindInside("Nail")) + Vec2{0, 0.6f};
      if (player.DragFrom(hook, nail, 0.6f)) return player.Wait(0.6f);
    }
    player.Wait(0.2f);
  }

  static void SeatAFriend(Player& player) {
    const Ref<SceneObject> tent = TentWithRoom();
    if (!tent) return player.Wait(0.3f);
    const Vec2 door = Where(tent) + Vec2{0, 1.5f};
    // Seats the first friend that can be dragged and leaves the rest to later calls, since the
    // tent with room must be looked up again after a seat fills.
    for (const auto& friendObject : SceneObject::Find("Friends")->Children()) {
      if (player.DragFrom(friendObject, door, 0.6f)) return player.Wait(0.4f);
    }
    player.Wait(0.3f);
  }
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel5Bot(std::uint64_t) { return std::make_unique<Level5Bot>(); }

}  // namespace Playtest
