/*
 * Checks which touchable things are reported as hard to reach: those too small for a finger and
 * those under the star counter. The setup gives a screen with a counter and one roomy button,
 * which yields no fault, so each test sees just what its own additions cause.
 */
#include "playtest/reach_check.h"

#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ReachCheck : public GameTest {
 protected:
  void SetUp() override {
    // The counter takes no touches itself, so a thing beneath it can still be touched and has to
    // be found by its place.
    Spawn(R"(
name: Screen
rect: {anchor: stretch}
children:
  - {name: StarCounter, rect: {anchor: top-right, pos: [-160, -92], size: [260, 108]}, image: {color: clear, raycastTarget: false}}
  - {name: Roomy, rect: {pos: [0, 0], size: [200, 200]}, image: {color: clear}, components: {Button: {}}}
)");
  }
};

TEST_F(ReachCheck, PassesAThingAsWideAsAFingertipInTheOpen) {
  EXPECT_THAT(Playtest::ReachFaults(), IsEmpty());
}

TEST_F(ReachCheck, NamesAThingNarrowerThanAFingertip) {
  // Wide enough at 300 but too low at 120: the smaller side decides.
  Spawn(
      "{name: Thin, rect: {pos: [-400, 0], size: [300, 120]}, image: {color: clear}, components: "
      "{Button: {}}}");
  EXPECT_THAT(Playtest::ReachFaults(),
              ElementsAre(HasSubstr("Thin: 300 x 120, smaller than a fingertip")));
}

TEST_F(ReachCheck, NamesAThingUnderTheStarCounterUnlessItIsCoveredThere) {
  Spawn(
      "{name: Corner, rect: {anchor: top-right, pos: [-200, -150], size: [200, 200]}, image: "
      "{color: clear},"
      " components: {Button: {}}}");
  EXPECT_THAT(Playtest::ReachFaults(), ElementsAre(HasSubstr("Corner: under the star counter")));

  // Its pivot is the screen's corner, so it reaches 600 to the left and 300 down, over the whole
  // button. What cannot be touched there is no fault.
  Spawn(
      "{name: Cover, rect: {anchor: top-right, pivot: [1, 1], size: [600, 300]}, image: {color: "
      "clear}}");
  EXPECT_THAT(Playtest::ReachFaults(), IsEmpty());
}

TEST_F(ReachCheck, PassesAThingUnderTheStarCounterOnlyWhileAFingerHoldsIt) {
  Spawn(
      "{name: Carried, rect: {anchor: top-right, pos: [-200, -150], size: [200, 200]}, image: "
      "{color: clear}, components: {Button: {}}}");
  // The press is not released before the check, so the button counts as carried; the same place is
  // a fault again once the finger lifts.
  player().Press(PositionOf(Named("Carried")));
  EXPECT_THAT(Playtest::ReachFaults(), IsEmpty());

  player().Release();
  EXPECT_THAT(Playtest::ReachFaults(), ElementsAre(HasSubstr("Carried: under the star counter")));
}

}  // namespace
