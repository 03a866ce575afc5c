/*
 * Follows the one wood that comes up after the timed phase to both of its endings. Cut by a swipe
 * it pays five stars, left alone it pays nothing, and in either case Step1 is shown soon
 * afterwards. The last test repeats its rise on a 4:3 screen, asking frame by frame whether it can
 * be touched.
 */
#include "campfire_fixture.h"
#include "playtest/reach_check.h"

namespace {

using Level6LastWood = CampfireTest;

// The timed phase ends at the tick 61 s after the timer started.
constexpr float kToEnd = 61;

TEST_F(Level6LastWood, CuttingItPaysFiveStarsAndStepOneFollows) {
  StartTimedPhase();
  Wait(kToEnd + 3);
  const auto wood = Named("LastWood");
  ASSERT_TRUE(wood->IsActiveInHierarchy());
  Swipe(PositionOf(wood), 4);
  Wait(3);
  EXPECT_TRUE(wood->IsActive()) << "a cut while it rises is ignored";

  // Read after the ignored swipe, so the difference is the second swipe's pay alone.
  const int before = Stars();
  Swipe(PositionOf(wood), 4);
  EXPECT_EQ(Stars(), before + 5);
  EXPECT_FALSE(wood->IsActive());
  // Checks on both sides of the due moment: Step1 is hidden 2.3 s after the cut and shown 0.2 s
  // later.
  Wait(2.3f);
  EXPECT_FALSE(IsShown("Step1"));
  Wait(0.2f);
  EXPECT_TRUE(IsShown("Step1"));
  EXPECT_FALSE(IsShown("Step0"));
}

TEST_F(Level6LastWood, LeftAloneItBurstsAndStepOneStillBegins) {
  StartTimedPhase();
  const int before = Stars();
  // At 72.2 s the wood is gone but Step1 is still hidden; by 72.6 s it is shown.
  Wait(kToEnd + 11.2f);
  EXPECT_FALSE(Named("LastWood")->IsActive());
  EXPECT_FALSE(IsShown("Step1"));
  Wait(0.4f);
  EXPECT_TRUE(IsShown("Step1"));
  EXPECT_EQ(Stars(), before);
}

// The tallest screen shows the most of the stage's foot, where the banner lies.
class Level6LastWoodAtFourByThree : public CampfireTest {
 protected:
  void SetUp() override {
    // Restarting comes first, so that the base set-up runs on the 1440 by 1080 screen.
    Restart({.size = {1440, 1080}});
    CampfireTest::SetUp();
  }
};

TEST_F(Level6LastWoodAtFourByThree, ItCanBeTouchedOnlyOnceItHasRisenClearOfTheBanner) {
  using Playtest::TouchPoint;
  using testing::HasSubstr;
  StartTimedPhase();
  Wait(kToEnd);
  ASSERT_TRUE(WaitFor("LastWoodPanel", 3));
  const auto wood = Named("LastWood");
  // Until the wood first offers a touch point it must not be listed as a reach fault either; 150
  // frames bound the wait.
  for (int frame = 0; frame < 150 && !TouchPoint(wood); ++frame) {
    EXPECT_THAT(Playtest::ReachFaults(), Not(Contains(HasSubstr("LastWood"))));
    Step();
  }
  EXPECT_TRUE(TouchPoint(wood)) << "it takes touches once it has risen";
  EXPECT_THAT(Playtest::ReachFaults(), Not(Contains(HasSubstr("LastWood"))));
}

}  // namespace
