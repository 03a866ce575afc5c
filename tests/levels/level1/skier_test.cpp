/*
 * Taps the skier at set moments and reads its height above the rest position taken at setup, to
 * pin down how jumps chain in the air and when they stop.
 */
#include "ski_run_test.h"

namespace {

class Level1Skier : public SkiRunTest {
 protected:
  Level1Skier() {
    StartQuietRun();
    _rest = Named("Skier")->transform().Position().y;
  }

  float Height() const { return Named("Skier")->transform().Position().y - _rest; }
  void Tap() { player().Tap({0, 0}); }

  float _rest = 0;
};

TEST_F(Level1Skier, ASecondTapTooSoonIsIgnoredAndALaterOneJumpsAgainInTheAir) {
  struct Case {
    float secondTapAfter;
    bool airborneAfterOnePointSevenSeconds;
  };
  // A lone jump is over 1.7 seconds after its tap. A second tap at 0.05 seconds changes nothing,
  // while one at 0.2 keeps the skier up past that moment. Both are down by 2.2 seconds, so the
  // next case starts from rest.
  for (const Case& c : {Case{0.05f, false}, Case{0.2f, true}}) {
    Tap();
    Wait(c.secondTapAfter);
    Tap();
    Wait(1.7f - c.secondTapAfter);
    EXPECT_EQ(Height() > 1e-3f, c.airborneAfterOnePointSevenSeconds) << c.secondTapAfter;
    Wait(0.5f);
    EXPECT_NEAR(Height(), 0, 1e-3f) << "it lands";
  }
}

TEST_F(Level1Skier, ADoubleJumpReachesHigherThanAJump) {
  const auto peak = [this](bool twice) {
    Tap();
    if (twice) {
      Wait(0.2f);
      Tap();
    }
    float highest = 0;
    // The loop runs on past the peak until the skier has landed, so the next measurement starts
    // from the ground.
    for (int frame = 0; frame < 120; ++frame, Step()) highest = std::max(highest, Height());
    return highest;
  };
  const float jump = peak(false);
  const float doubleJump = peak(true);
  EXPECT_NEAR(jump, 3, 0.05f);
  EXPECT_GT(doubleJump, jump + 0.5f);
}

TEST_F(Level1Skier, NoJumpOnceTheThirdGiftIsWon) {
  for (int i = 0; i < 80; ++i) Level().OnGetFruit();
  Tap();
  Wait(0.3f);
  EXPECT_NEAR(Height(), 0, 1e-3f);
}

}  // namespace
