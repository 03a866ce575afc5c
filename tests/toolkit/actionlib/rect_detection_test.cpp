/*
 * Checks an area that is measured from a transform and then answers for points: whether they lie
 * inside, and which point of it is nearest.
 */
#include "toolkit/actionlib/rect_detection.h"

#include "support/game_test.h"

namespace {

using ORU::ActionLib::RectDetection;

class RectDetectionTest : public GameTest {
 protected:
  // 200 x 100 canvas units at world (1, 2), measured at a scale of 0.01: x 0 to 2, y 1.5 to 2.5.
  RectDetectionTest()
      : _target(Spawn("{name: Target, rect: {pos: [100, 200], size: [200, 100]}}")),
        _area(_target->transform(), 0.01f) {}

  // Must stay declared before _area, which is built from its transform; members are initialised in
  // order of declaration.
  Ref<SceneObject> _target;
  RectDetection _area;
};

TEST_F(RectDetectionTest, HoldsItsLowerEdgesButNotItsUpperOnes) {
  const struct {
    Vec3 point;
    bool inside;
  } cases[] = {
      {{0, 1.5f, 0}, true},  {{1.999f, 2.499f, 7}, true}, {{2, 2, 0}, false},
      {{1, 2.5f, 0}, false}, {{-0.001f, 2, 0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_area.CheckIn(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
}

TEST_F(RectDetectionTest, StaysWhereItWasMeasuredUntilMeasuredAgain) {
  // The target's centre moves from x 1 to x 5, while the area still spans 0 to 2. ChangeRect then
  // makes it 4 to 6.
  _target->rect().SetAnchoredPosition({500, 200});
  EXPECT_TRUE(_area.CheckIn(Vec3(1, 2, 0)));
  EXPECT_FALSE(_area.CheckIn(_target->transform()));
  _area.ChangeRect(_target->transform());
  EXPECT_TRUE(_area.CheckIn(_target->transform()));
  EXPECT_FALSE(_area.CheckIn(Vec3(1, 2, 0)));
}

TEST_F(RectDetectionTest, TheNearestPointIsClampedIntoTheAreaAndKeepsItsDepth) {
  // Clamping can give a point on an upper edge, such as x 2 here, which CheckIn counts as outside.
  EXPECT_EQ(_area.NearPos({5, 0, 3}), Vec3(2, 1.5f, 3));
  EXPECT_EQ(_area.NearPos({-1, 9, 0}), Vec3(0, 2.5f, 0));
  EXPECT_EQ(_area.NearPos({0.5f, 2, 1}), Vec3(0.5f, 2, 1));
}

}  // namespace
