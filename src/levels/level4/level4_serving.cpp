/*
 * Runs the rounds of food as a loop: the table slides in, a random entry leaves _foodList and
 * becomes the round, friends are fed by drops, and once all have eaten the stars are paid and
 * either the next table comes or the level is won. Drag events reach it through the controller's
 * static events. _currentFoodType decides which portions count and by which rules, while each
 * friend's hasEatten and the shared checkItem track progress and are reset between rounds.
 */
#include "engine/core/random.h"
#include "levels/level4/cake.h"
#include "levels/level4/character.h"
#include "levels/level4/donut.h"
#include "levels/level4/level4_controller.h"
#include "levels/level4/milk.h"
#include "levels/level4/watermelon.h"
#include "shell/audio/audio_manager.h"
#include "shell/character_animations.h"
#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/star_increase.h"
#include "shell/kit/item_types.h"
#include "shell/kit/reward_stars.h"

namespace Level4 {
namespace {

using Anim = CharacterSpineAnimations;

constexpr Vec2 kTableHidden{0, -1428};
constexpr float kTableRestY = -528;
constexpr float kTableSlideSeconds = 1;
constexpr float kTableFadeSeconds = 0.1f;
constexpr float kBeforeRound = 1;

constexpr float kBubbleSeconds = 0.4f;
constexpr float kBubbleGoneScale = 0.2f;
constexpr float kRefusalSeconds = 1;
constexpr float kToLapHeight = 2;
constexpr float kToLapSeconds = 0.4f;
constexpr float kEatSeconds = 1;

constexpr int kPortionsPerRound = 3;
constexpr int kStarsPerRound = 5;
// Longer than the last friend's jump and meal, 0.4 s + 1 s = 1.4 s, so the round is not destroyed
// while that friend is still eating. Raise it if either of those grows.
constexpr float kBeforeStars = 1.5f;
constexpr float kStarHopHeight = 2;
constexpr float kStarHopSeconds = 0.2f;
constexpr float kBeforeStarsFly = 0.5f;
constexpr float kStarFlySeconds = 0.8f;
constexpr float kStarsShown = 1.4f;
constexpr float kBeforeNextRound = 0.2f;

}  // namespace

void Level4_Controller::ShowFoodOnTable() {
  Sequence(this)
      .Call([this] {
        _tableGO->object().Hide();
        _tableGO->rect().SetAnchoredPosition(kTableHidden);
        _tableGO->SetAlpha(0);
        _tableGO->object().Show();
      })
      .Append(AnchorMoveY(_tableGO, kTableRestY, kTableSlideSeconds))
      .Join(Fade(_tableGO, 1, kTableFadeSeconds))
      .Wait(kBeforeRound)
      .Call([this] { PickRandomFood(); });
}

void Level4_Controller::PickRandomFood() {
  if (_foodList.empty()) return;
  // Flags are cleared through _dropFoodList but read through _characters, so the first list must
  // hold every friend in the second; one left out would still count as fed and be refused food.
  for (const Ref<Character>& character : _dropFoodList) character->hasEatten = false;

  const int index = Random::Range(0, static_cast<int>(_foodList.size()));
  _currentFoodType = _foodList[index];
  _currentFood =
      Instantiate(RoundTemplate(_currentFoodType), _foodSpawnPos, PositionOf(_foodSpawnPos));
  _currentFood->GetComponent<FoodRound>()->GetAllCharacter(_characters);

  for (int i = 0; i < std::ssize(_characters); ++i) {
    const Ref<SceneObject> bubble = _characters[i]->CharacterThinking();
    Scale(bubble, 1, kBubbleSeconds);
    bubble->Child(0)->GetComponent<Image>()->SetSprite(WishFor(_currentFoodType, i));
    bubble->Show();
  }
  // Each entry is served once. The empty list after the last one is what tells CheckItemsInPos to
  // end the level.
  _foodList.erase(_foodList.begin() + index);
}

// A type that matches none of the three names falls through to donut. WishFor and IsPortionOfRound
// do the same, so the round, the bubbles and the accepted portions stay in step.
const Template& Level4_Controller::RoundTemplate(const std::string& foodType) const {
  if (foodType == ItemTypes::MILK) return _milkFoodController;
  if (foodType == ItemTypes::CAKE) return _cakeFoodController;
  if (foodType == ItemTypes::WATERMELON) return _waterMelonFoodController;
  return _donutFoodController;
}

Sprite Level4_Controller::WishFor(const std::string& foodType, int friendIndex) const {
  if (foodType == ItemTypes::MILK) return _milkSprite;
  if (foodType == ItemTypes::WATERMELON) return _watermelonSprite;
  if (foodType != ItemTypes::CAKE) return _donutSprite;
  // Must be in the order of _characters, as each friend wishes for its own cake. A fourth friend,
  // index 3, would get a default-constructed sprite.
  const Sprite* cakes[] = {&_cakeTobrikSprite, &_cakeMerinSprite, &_cakeJuvSprite};
  return friendIndex < std::ssize(cakes) ? *cakes[friendIndex] : Sprite();
}

void Level4_Controller::BeginDragFood(Ref<SceneObject> draggingGO) {
  const Ref<Cake::Cake> cake = draggingGO->GetComponent<Cake::Cake>();
  for (const Ref<Character>& character : _characters) {
    if (character->hasEatten) continue;
    // While a cake is dragged only its owner opens its mouth.
    if (_currentFoodType == ItemTypes::CAKE &&
        (!cake || cake->CharacterName() != character->CharacterName())) {
      continue;
    }
    character->SetCharacterAnimation(Anim::SIT_AAAA, true);
  }
}

void Level4_Controller::EndDragFood(Ref<SceneObject>) { SitIdleWhileHungry(); }

// Looks at the friend before the food: one that cannot take food now refuses whatever is dropped,
// an object that is no portion of this round is ignored without a reaction, and only then do the
// round's own rules decide.
void Level4_Controller::DropCharacter(Ref<SceneObject> draggingGO, Ref<SceneObject> character) {
  if (!draggingGO || !character) return;
  Character& friendToFeed = *character->GetComponent<Character>();
  if (!friendToFeed.WantToEat() || friendToFeed.hasEatten || !friendToFeed.AllowDrop()) {
    return Refuse(friendToFeed);
  }
  if (!IsPortionOfRound(*draggingGO)) return;
  if (RoundAccepts(*draggingGO, friendToFeed)) Feed(*draggingGO, friendToFeed);
  SitIdleWhileHungry();
}

// Has to hold before RoundAccepts and Feed run, as they use the portion's components without
// testing for null.
bool Level4_Controller::IsPortionOfRound(const SceneObject& dragged) const {
  if (_currentFoodType == ItemTypes::CAKE) return dragged.FindComponent<Cake::Cake>();
  if (_currentFoodType == ItemTypes::MILK) return dragged.FindComponent<Milk::Cup>();
  if (_currentFoodType == ItemTypes::WATERMELON) {
    return dragged.FindComponent<WaterMelon::WaterMelon>();
  }
  return dragged.FindComponent<Donut::Donut>();
}

// Only a cake meant for another friend leads to Refuse; an unfilled cup or an uncut piece is
// turned down silently.
bool Level4_Controller::RoundAccepts(const SceneObject& dragged, Character& friendToFeed) {
  if (_currentFoodType == ItemTypes::CAKE) {
    if (dragged.GetComponent<Cake::Cake>()->CharacterName() == friendToFeed.CharacterName()) {
      return true;
    }
    Refuse(friendToFeed);
    return false;
  }
  if (_currentFoodType == ItemTypes::MILK) {
    // CheckMilkWasFilledAllCups clears this flag on all cups together, so a full cup is still
    // turned down while another is empty.
    return !dragged.GetComponent<Milk::Cup>()->AllowDropBeforeFilled();
  }
  if (_currentFoodType == ItemTypes::WATERMELON) {
    return dragged.GetComponent<WaterMelon::WaterMelon>()->Cutted;
  }
  return true;
}

void Level4_Controller::Refuse(Character& friendToFeed) {
  friendToFeed.SetCharacterAnimation(Anim::SIT_SHAKE_HEAD, true);
  friendToFeed.SetAllowDrop(false);
  Delay(&friendToFeed, kRefusalSeconds, [&friendToFeed] {
    friendToFeed.SetCharacterAnimation(Anim::SIT_IDLE, true);
    friendToFeed.SetAllowDrop(true);
  });
}

void Level4_Controller::Feed(const SceneObject& dragged, Character& friendToFeed) {
  const Ref<ItemDrag> item = dragged.GetComponent<ItemDrag>();
  item->IsOnRightPos();
  item->AllowDrag(false);
  item->IsOnRightPos();
  // Flag and count must both be up to date before CheckItemsInPos reads them. The third portion
  // starts the round's ending there, while the jump and the meal below have yet to play.
  friendToFeed.hasEatten = true;
  ++checkItem;
  CheckItemsInPos();

  const Ref<SceneObject> bubble = friendToFeed.CharacterThinking();
  Scale(bubble, kBubbleGoneScale, kBubbleSeconds).OnComplete(this, [bubble] { bubble->Hide(); });
  const Vec3 lap{Vec2(PositionOf(friendToFeed)), 0};
  Jump(item, lap, kToLapHeight, 1, kToLapSeconds).OnComplete(&friendToFeed, [item, &friendToFeed] {
    item->object().Hide();
    friendToFeed.SetCharacterAnimation(Anim::SIT_EAT, true);
    Delay(&friendToFeed, kEatSeconds,
          [&friendToFeed] { friendToFeed.SetCharacterAnimation(Anim::SIT_IDLE, true); });
  });

  if (friendToFeed.CharacterName() == "JUV") {
    AudioManager::PlayILikeItGirlVoice();
  } else {
    AudioManager::PlayILikeItBoyVoice();
  }
}

// Friends who have eaten are left out, so that dragging another portion does not cut their eating
// short.
void Level4_Controller::SitIdleWhileHungry() {
  for (const Ref<Character>& character : _characters) {
    if (!character->hasEatten) character->SetCharacterAnimation(Anim::SIT_IDLE, true);
  }
}

// Needs every friend fed and a count of exactly 3, so the level must have three friends: with
// four, the count would be 4 when all are fed and the round would not end.
void Level4_Controller::CheckItemsInPos() {
  const bool allFed = std::ranges::all_of(_characters, [](const auto& c) { return c->hasEatten; });
  if (!allFed || checkItem != kPortionsPerRound) return;

  const std::vector<Ref<SceneObject>> stars = _starContainer->Children();
  Sequence(this)
      .Wait(kBeforeStars)
      .Call([this, stars] {
        checkItem = 0;
        _currentFood->Destroy();
        _starContainer->Show();
        // The flight at the end of an earlier round faded the stars to 0.
        for (const Ref<SceneObject>& star : stars) star->GetComponent<Image>()->SetAlpha(1);
        HopRewardStars(*_starContainer, kStarHopHeight, kStarHopSeconds);
      })
      .Wait(kBeforeStarsFly)
      .Call([this, stars] {
        for (const Ref<SceneObject>& star : stars) {
          Move(star, PositionOf(_starCountGO), kStarFlySeconds);
          Fade(star->GetComponent<Image>(), 0, kStarFlySeconds);
        }
        PayRound();
      })
      .Wait(kStarsShown)
      .Call([this] { PutRewardStarsBack(*_starContainer, _starPosContainer); })
      .Wait(kBeforeNextRound)
      .Call([this] {
        if (_foodList.empty()) {
          GameManager::Ins->WinningState();
        } else {
          ShowFoodOnTable();
        }
      });
}

void Level4_Controller::PayRound() {
  StarIncrease::IncreaseStar(kStarsPerRound);
  AudioManager::PlayStarSound();
}

}  // namespace Level4
