#include "campfire_fixture.h"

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

  const int before = Stars();
  Swipe(PositionOf(wood), 4);
  EXPECT_EQ(Stars(), before + 5);
  EXPECT_FALSE(wood->IsActive());
  Wait(2.3f);
  EXPECT_FALSE(IsShown("Step1"));
  Wait(0.2f);
  EXPECT_TRUE(IsShown("Step1"));
  EXPECT_FALSE(IsShown("Step0"));
}

TEST_F(Level6LastWood, LeftAloneItBurstsAndStepOneStillBegins) {
  StartTimedPhase();
  const int before = Stars();
  Wait(kToEnd + 11.2f);
  EXPECT_FALSE(Named("LastWood")->IsActive());
  EXPECT_FALSE(IsShown("Step1"));
  Wait(0.4f);
  EXPECT_TRUE(IsShown("Step1"));
  EXPECT_EQ(Stars(), before);
}

}  // namespace
