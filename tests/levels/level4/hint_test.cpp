#include <vector>

#include "picnic_test.h"

namespace {

// How far a hand gets in the frame that it shows in, in world units.
constexpr float kFirstFrame = 0.8f;

// Follows a hint hand from when it shows until it hides.
class Level4HintTest : public PicnicTest {
 protected:
  struct Slide {
    Vec2 from;
    Vec2 to;
  };

  Slide NextSlide(const std::string& hand) {
    const auto handObject = Part(hand);
    EXPECT_TRUE(player().WaitUntil([&] { return handObject->IsActive(); }, 6));
    std::vector<Vec2> seen;
    while (handObject->IsActive()) {
      seen.push_back(PositionOf(handObject));
      Step();
    }
    return {seen.front(), seen.back()};
  }
};

TEST_F(Level4HintTest, TheCakeHandGoesToTheLastHungryFriendWhoseCakeIsFree) {
  Enter();
  PlayUntilRound("CAKE");
  ASSERT_TRUE(player().DragFrom(Part("MerinCake"), LapOf("Merin")));
  // The hint that was under way when Merin ate runs out first.
  Wait(5);
  const Slide slide = NextSlide("Hand");
  EXPECT_LT(glm::distance(slide.from, At("JuvCake")), kFirstFrame);
  EXPECT_LT(glm::distance(slide.to, At("Juv")), 0.2f);
}

TEST_F(Level4HintTest, TheMilkBoxHandPointsAtTheFirstEmptyGlass) {
  Enter();
  PlayUntilRound("MILK");
  const Vec2 box = At("MilkBox");
  Slide slide = NextSlide("BoxHand");
  EXPECT_LT(glm::distance(slide.from, box), kFirstFrame);
  EXPECT_LT(glm::distance(slide.to, At("Glass0")), 0.2f);

  ASSERT_TRUE(player().DragFrom(Part("MilkBox"), At("Glass0")));
  Wait(2.5f);
  slide = NextSlide("BoxHand");
  EXPECT_LT(glm::distance(slide.to, At("Glass1")), 0.2f);
}

}  // namespace
