// Plays the butterfly meadow: picks a free net, taps through the tutorial, and catches the
// butterfly that the friend's thought bubble shows, as a child who matches the pictures would.
#include <map>
#include <memory>
#include <string>

#include "engine/animation/skeleton_components.h"
#include "playtest/bots/level_bot.h"
#include "playtest/bots/looks.h"

namespace Playtest {
namespace {

// The bubble's picture, and the butterfly that it shows.
const std::map<std::string, std::string> kSkinOfPicture{
    {"picture_red_dots", "Buom_Red"},
    {"picture_blue_stars", "Buom_Blue"},
    {"picture_rainbow", "Buom_Purple"},
    {"picture_pink_hearts", "Buom_Purple2"},
    {"picture_yellow_tiger", "Buom_Purple-yellow"},
};

bool IsShown(std::string_view name) { return static_cast<bool>(SceneObject::Find(name)); }

// The butterfly whose wings match the bubble, if one is in reach of a finger.
Ref<SceneObject> WishedButterfly() {
  const Ref<SceneObject> picture = SceneObject::Find("ThoughtBubble");
  const Ref<SceneObject> butterflies = SceneObject::Find("ButterflyContainer");
  if (!picture || !butterflies) return {};
  const auto skin = kSkinOfPicture.find(PictureOf(*picture->Child(0)));
  if (skin == kSkinOfPicture.end()) return {};
  for (const auto& butterfly : butterflies->Children()) {
    const Ref<SkeletonGraphic> look = butterfly->GetComponent<SkeletonGraphic>();
    if (look && look->GetSkeleton().SkinName() == skin->second && TouchPoint(butterfly)) {
      return butterfly;
    }
  }
  return {};
}

class Level2Bot : public LevelBot {
 public:
  explicit Level2Bot(std::uint64_t seed) : _net("Net" + std::to_string(seed % 2)) {}

  std::string Phase() override {
    if (IsShown("WhitePanel")) return "won";
    if (IsShown("ChooseRacketPanel")) return "picker";
    if (IsShown("TutorialPanel")) return "tutorial";
    if (IsShown("CharacterChoosingPanel")) return IsShown("Bottle") ? "bottle" : "friend";
    if (IsShown("RacketGameplay")) return "catch";
    const Ref<SceneObject> spider = SceneObject::Find("Spider");
    if (spider && spider->Child(1)->IsActive()) return "spider";
    return "hunt";
  }

  void Act(Player& player) override {
    const std::string phase = Phase();
    if (phase == "picker") return Pick(player);
    if (phase == "tutorial") {
      player.TapOn(SceneObject::Find("TutorialPanel"));
    } else if (phase == "hunt") {
      player.TapOn(WishedButterfly());
    }
    player.Wait(0.2f);
  }

 private:
  void Pick(Player& player) {
    if (!_picked) {
      const Ref<SceneObject> card = SceneObject::Find(_net);
      _picked = card && player.TapOn(card->Child(0));
      player.Wait(0.5f);
      return;
    }
    player.TapOn(SceneObject::Find("AcceptButton"));
    player.Wait(0.5f);
  }

  std::string _net;
  bool _picked = false;
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel2Bot(std::uint64_t seed) {
  return std::make_unique<Level2Bot>(seed);
}

}  // namespace Playtest
