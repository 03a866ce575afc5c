/*
 * Swings the net directly, once from each side, at a butterfly that has been stopped, and checks
 * where the net stands, whether it is mirrored and that the catch ends up at the hoop.
 */
#include "levels/level2/racket.h"
#include "level2_fixture.h"

namespace {

TEST_F(Level2Test, TheNetSwingsFromTheChosenSideAndPullsTheCatchIntoItsHoop) {
  StartHunting();
  const auto net = Named("RacketGameplay")->GetComponent<Level2::Racket>();
  const Ref<Level2::Butterfly> target = WithId([](int id) { return id == -1; }).front();
  for (const float isLeft : {0.0f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "isLeft " << isLeft);
    target->StopMoveButterfly();
    // Read anew for each swing, since the first one has pulled the butterfly away from where it
    // was.
    const Vec3 at = PositionOf(target);
    net->RacketCatching(&target->object(), isLeft);
    EXPECT_TRUE(net->object().IsActive());
    EXPECT_FALSE(Named("RacketIdle")->IsActive());
    // The handle stands on the far side of the target from the hoop.
    EXPECT_EQ(PositionOf(net).x < at.x, isLeft == 0);
    EXPECT_NEAR(net->transform().Right().x, isLeft == 0 ? 1 : -1, 1e-3f) << "mirrored or not";
    Wait(0.45f);
    EXPECT_LT(glm::distance(PositionOf(target), PositionOf(Find("RacketGameplay/Hoop"))), 1e-3f);
  }
}

}  // namespace
