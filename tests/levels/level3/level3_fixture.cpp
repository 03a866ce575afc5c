/*
 * Carries out the steps of the cooking level for its tests and reads back orders, sounds and owned
 * sauces. The steps build on each other: a piece goes on its slot, sauce is held over it, 21
 * seconds pass, and only then is the dish dragged to a customer. The slow frames serve tests that
 * depend on how many physics steps fall into one frame.
 */
#include "level3_fixture.h"

#include <algorithm>
#include <cmath>

#include "shell/audio/audio_manager.h"

std::vector<int> Level3Fixture::OwnedSauces() {
  for (const auto& entry : LocalDataManager::Instance().userData.unlockedAllLevelItems) {
    if (entry._levelId == Level3::Level3_Controller::kSauceEntry) return entry._listIdItem;
  }
  return {};
}

bool Level3Fixture::IsPlaying(std::string_view sound) {
  const auto& sounds = AudioManager::Instance->sounds;
  const auto found = std::ranges::find(sounds, sound, &Sound::name);
  return found != sounds.end() && found->source->IsPlaying();
}

void Level3Fixture::PlaceFirstDish() {
  const auto drumstick = FoodPiece(1);
  ASSERT_TRUE(drumstick);
  player().DragFrom(drumstick->object(), Centre(Named("Slot0")));
  ASSERT_TRUE(player().WaitUntil([] { return Named("SauceStrip0")->IsActive(); }, 2));
}

void Level3Fixture::Hold(const Ref<Level3::Source>& bottle, int seat, float seconds) {
  const auto from = Playtest::TouchPoint(bottle->object());
  ASSERT_TRUE(from);
  player().Press(*from);
  player().MoveTo(AboveDish(seat));
  // The finger stays down above the dish for the whole wait, so this is how long the bottle is
  // held there.
  Wait(seconds);
  player().Release();
}

namespace {

constexpr float kSlowFrame = 1.0f / 30;

}  // namespace

void Level3Fixture::SlowFrame(Vec2 to) {
  // The move is sent before the step, so this same frame already handles the finger at its new
  // place.
  game().Send({InputEvent::Kind::Move, WorldToScreen(to)});
  game().Step(kSlowFrame);
}

void Level3Fixture::AlignSlowFrames(int physicsSteps, Vec2 finger) {
  constexpr float kStepsPerFrame = kSlowFrame / Time::kFixedDeltaTime;
  const auto stepsOfSecondFrame = [] {
    // Works out what is left of a step after the next frame, then how many whole steps the frame
    // after it runs. With a fixed step of 0.02, a frame would hold 1.67 steps: from a fraction of
    // 0.5 the next frame leaves 0.17, and the second runs 1 step.
    const float afterNext = std::fmod(Time::FixedStepFraction() + kStepsPerFrame, 1.0f);
    return static_cast<int>(afterNext + kStepsPerFrame);
  };
  while (stepsOfSecondFrame() != physicsSteps) SlowFrame(finger);
}

void Level3Fixture::ServeFirstDish() {
  Hold(Bottle(0), 0, 0.5f);
  Wait(21);
  ASSERT_TRUE(player().DragFrom(Dish(0).object(), Face(0)));
  ASSERT_TRUE(player().WaitUntil([] { return Named("FoodStrip1")->IsActive(); }, 15));
}

int Level3Fixture::OrderedFood(int seat) {
  const auto bubble = Named("Customer" + std::to_string(seat))->FindInside("Bubble");
  const Sprite& shown = bubble->Child(0)->GetComponent<Image>()->GetSprite();
  const auto& foods = Level3::Level3_Controller::Ins->GetItemSO()._foodItemList;
  for (int food = 0; food < std::ssize(foods); ++food) {
    // An order is known by its picture alone: the index of the food whose first sprite the bubble
    // shows, or -1 if none matches.
    if (foods[food].foodSprite.front() == shown) return food;
  }
  return -1;
}

void Level3Fixture::PlaceDishes(int friends) {
  for (int seat = 0; seat < friends; ++seat) {
    const auto piece = FoodPiece(OrderedFood(seat));
    ASSERT_TRUE(piece) << "seat " << seat;
    player().DragFrom(piece->object(), Centre(Named("Slot" + std::to_string(seat))));
    Wait(0.3f);
  }
  ASSERT_TRUE(player().WaitUntil([] { return Named("SauceStrip1")->IsActive(); }, 2));
}

void Level3Fixture::CookSecondStage() {
  FinishFirstStage();
  PlaceDishes(2);
  Hold(Bottle(0), 0, 0.5f);
  Hold(Bottle(0), 1, 0.5f);
  // Both dishes have their sauce by now, so a single wait serves for the two.
  Wait(21);
}
