#include "playtest/photographer.h"

#include <algorithm>
#include <fstream>

#include "playtest/player.h"
#include "playtest/reach_check.h"

namespace Playtest {
namespace {

constexpr double kSettleSeconds = 0.35;
constexpr double kIntervalSeconds = 3;
// A picker moving less than this share of its size in a frame has come to rest, or nearly: a slide
// eases out for a while, and a bot may close the picker before it has quite stopped.
constexpr float kRestShare = 0.005f;

// The panels and strips from which a child picks skis, a net, a cloth, a tent's skin or a part of
// the snowman. A bot may close one within a second of its opening, sooner than a phase's picture.
constexpr std::string_view kPickers[] = {
    "ChooseSkisPanel", "ChooseRacketPanel", "ChooseTableClothPanel",
    "SkinPanel",       "BodyPartStrip",     "HandStrip",
    "EyeStrip",        "MouthStrip",        "ButtonStrip",
    "ScarfStrip",      "HatStrip"};

bool HasComeToRest(const Rect& before, const Rect& now) {
  const Vec2 moved = glm::max(glm::abs(now.min - before.min), glm::abs(now.max - before.max));
  const Vec2 size = now.Size();
  return std::max(moved.x, moved.y) <= kRestShare * std::max(size.x, size.y);
}

bool IsPicker(const SceneObject& object) {
  return std::ranges::find(kPickers, object.Name()) != std::end(kPickers);
}

// Whether a finger could use something in it now: it is not behind the curtain or out of view.
bool OffersSomething(SceneObject& picker) {
  bool offers = false;
  picker.Visit([&](SceneObject& object) {
    if (offers || !object.IsActiveInHierarchy()) return;
    offers = IsTouchable(object) && TouchPoint(&object).has_value();
  });
  return offers;
}

}  // namespace

Photographer::Photographer(HeadlessGame& game, std::filesystem::path folder,
                           std::function<std::string()> phase)
    : _game(game), _folder(std::move(folder)), _phase(std::move(phase)) {
  if (!_folder.empty()) game.afterFrame.Add(this, &Photographer::Watch);
}

void Photographer::Watch() {
  const double now = Time::UnscaledNow();
  if (std::string phase = _phase(); phase != _lastPhase) {
    _lastPhase = std::move(phase);
    _due = now + kSettleSeconds;
  }
  WatchPickers();
  if (now < _due) return;
  _due = now + kIntervalSeconds;
  Take(_lastPhase);
}

// A picker is taken once each time it opens, on the first frame on which it has come to rest and
// a finger could use it.
void Photographer::WatchPickers() {
  std::vector<OpenPicker> open;
  World::Get().Visit([&](SceneObject& object) {
    if (object.IsActiveInHierarchy() && object.HasRect() && IsPicker(object)) {
      open.push_back({&object, object.rect().WorldBounds()});
    }
  });
  for (OpenPicker& picker : open) {
    const auto before = std::ranges::find(_openPickers, picker.picker, &OpenPicker::picker);
    if (before == _openPickers.end()) continue;
    picker.taken = before->taken;
    if (picker.taken || !HasComeToRest(before->bounds, picker.bounds) ||
        !OffersSomething(*picker.picker)) {
      continue;
    }
    Take(_lastPhase + "_" + picker.picker->Name());
    picker.taken = true;
  }
  _openPickers = std::move(open);
}

void Photographer::Take(const std::string& what) {
  const std::string name = fmt::format("{:03}_{}", _count++, what);
  _game.SaveScreenshot(_folder / (name + ".png"));
  if (const auto faults = ReachFaults(); !faults.empty()) {
    std::ofstream file(_folder / "reach.txt", std::ios::app);
    for (const std::string& fault : faults) file << name << ": " << fault << '\n';
  }
}

}  // namespace Playtest
