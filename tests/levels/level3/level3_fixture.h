#pragma once

#include "levels/level3/food.h"
#include "levels/level3/item.h"
#include "levels/level3/level3_controller.h"
#include "levels/level3/source.h"
#include "levels/level3/table_slot.h"
#include "playtest/playthrough.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"

// The cooking level entered from the menus, with a finger that plays it by hand.
class Level3Fixture : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Playtest::Playthrough(player(), {.level = 3}).EnterLevel()); }

  static int& Stars() { return LocalDataManager::Instance().userData._starTotal; }
  static std::vector<int> OwnedSauces();

  // Waits until the piece can be touched; null when it never can.
  template <class Kind>
  Ref<Kind> Piece(const char* container, int id) {
    Ref<Kind> found;
    player().WaitUntil([&] {
      for (const auto& child : Named(container)->Children()) {
        const auto piece = child->GetComponent<Kind>();
        if (piece && piece->Id() == id && Playtest::TouchPoint(child)) found = piece;
      }
      return bool(found);
    });
    return found;
  }
  Ref<Level3::Food> FoodPiece(int food) { return Piece<Level3::Food>("FoodContainer", food); }
  Ref<Level3::Source> Bottle(int sauce) { return Piece<Level3::Source>("SourceContainer", sauce); }

  static Vec2 Centre(const Ref<SceneObject>& object) { return object->transform().Position(); }
  static Vec2 AboveDish(int seat) {
    return Centre(Named("Slot" + std::to_string(seat))) + Vec2(0, 1.6f);
  }
  static Vec2 Face(int seat) {
    return Centre(Named("Customer" + std::to_string(seat))) + Vec2(0, 2.6f);
  }
  static Level3::TableSlot& Slot(int seat) {
    return *Named<Level3::TableSlot>("Slot" + std::to_string(seat));
  }
  static Level3::Item& Dish(int seat) {
    return *Named<Level3::Item>("Dish" + std::to_string(seat));
  }
  static bool IsPlaying(std::string_view sound);

  // Drops the first order, food 1, on the grill, and waits for the sauces.
  void PlaceFirstDish();
  // Cooks and serves the first dish, and waits for the next stage's foods.
  void ServeFirstDish();
  void FinishFirstStage() {
    PlaceFirstDish();
    ServeFirstDish();
  }
  // Drops each friend's order on the grill, and waits for the sauces.
  void PlaceDishes(int friends);
  // Plays the first stage, and cooks both dishes of the second.
  void CookSecondStage();
  // The food that the friend's bubble shows.
  static int OrderedFood(int seat);
  // A frame at 30 a second, after the finger has moved to `to`. It holds one physics step or two.
  void SlowFrame(Vec2 to);
  // Runs slow frames until the second one from now holds that many physics steps.
  void AlignSlowFrames(int physicsSteps, Vec2 finger);
  // Holds the bottle over the dish of that seat, and lets go.
  void Hold(const Ref<Level3::Source>& bottle, int seat, float seconds);
};
