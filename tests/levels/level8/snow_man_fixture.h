#pragma once

#include "levels/level8/level8_controller.h"
#include "support/game_test.h"

// The snowman level, entered from the level select as a child does.
class SnowManTest : public GameTest {
 protected:
  void SetUp() override;

  Level8::Level8_Controller& controller() { return *Level8::Level8_Controller::Ins; }
  Level8::SnowMan& snowMan() { return *Named<Level8::SnowMan>("SnowMan"); }

  // Rubs the ball that is in play until it is finished, and waits for the next one.
  void RollBall();
  // One drag movement, once the turn of the one before has ended.
  void Rub(Vec2 middle, int rub);
  // Both balls, so that the base parts are on offer.
  void RollBothBalls();

  // The item with that index in the strip of that name.
  static Ref<Level8::SnowManBodyPart> Part(std::string_view strip, int index);
  // Drags the part out of its strip and lets it go at `to`; by default, on the snowman.
  void DropPart(std::string_view strip, int index, std::optional<Vec2> to = {});
  void Confirm();
  // The base parts and the first part of each step up to, not including, the strip of that name.
  void DressUpTo(std::string_view strip);

  // Drags the strip by its frame, beside its items.
  void ScrollByHand(std::string_view strip);

  static std::string SpriteName(std::string_view object) {
    return Named<Image>(object)->GetSprite()->name;
  }
  // What Tobrik was last asked to play.
  static std::string Reaction();
  static Vec2 SnowManMiddle() { return PositionOf(Named("SnowMan")); }
};
