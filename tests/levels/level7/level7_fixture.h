/*
 * Puts a test inside level 7 and answers questions about its two boxes by colour and kind. SetUp
 * enters the level through a Playthrough kept as a member, so a test can play on from there with
 * Visit. The lookups build on each other, from BoxOf to SlotOf to IsFilled, and read the scene,
 * while IsToBeSorted reads the controller's list.
 */
#pragma once

#include "levels/level7/level7_controller.h"
#include "levels/level7/thung_do.h"
#include "levels/level7/thung_do_part.h"
#include "playtest/playthrough.h"
#include "support/game_test.h"

// The Christmas level, entered from the menus as a child does.
class Level7Test : public GameTest {
 protected:
  using Kind = Level7::ItemTrongThungDoTypeEnum;
  using Colour = Level7::ItemColorsEnum;

  void SetUp() override { ASSERT_TRUE(_visit.EnterLevel()); }

  Playtest::Playthrough& Visit() { return _visit; }

  // Names such as "Tree" may stand elsewhere too.
  static Ref<SceneObject> InLevel(std::string_view name) {
    return Named("Level7")->FindInside(name);
  }

  // Asks both boxes, since a colour is not tied to a side.
  static Ref<SceneObject> BoxOf(Colour colour) {
    for (const char* name : {"LeftBox", "RightBox"}) {
      if (InLevel(name)->GetComponent<Level7::ThungDo>()->ItemColor() == colour)
        return InLevel(name);
    }
    throw std::logic_error("No box of that colour");
  }

  static Ref<SceneObject> SlotOf(Colour colour, Kind kind) {
    // Slots are found by the enum value's name, so slot objects and enum must be renamed together.
    return BoxOf(colour)->FindInside(EnumNames(kind)[static_cast<std::size_t>(kind)]);
  }

  static bool IsFilled(Colour colour, Kind kind) {
    return SlotOf(colour, kind)->Child(0)->IsActive();
  }

  static bool IsToBeSorted(Colour colour, Kind kind) {
    return std::ranges::any_of(Level7::Level7_Controller::Ins->AllItems(), [&](const auto& record) {
      return record.Color == colour && record.Type == kind;
    });
  }

 private:
  Playtest::Playthrough _visit{player(), {.level = 7}};
};
