#include "levels/level3/scroll_infinity_manager.h"

#include "support/game_test.h"

namespace {

class Level3DropAreas : public GameTest {
 protected:
  void SetUp() override {
    Spawn(R"(
name: Fixture
rect: {size: [1920, 1080]}
components:
  Level3.ScrollInfinityManager: {detectArea: [Area0, Area1, Area2]}
children:
  - {name: Area0, rect: {pos: [-700, 0], size: [300, 300]}, image: {color: clear, raycastTarget: false}}
  - {name: Area1, rect: {pos: [-350, 0], size: [300, 300]}, image: {color: clear, raycastTarget: false}}
  - {name: Area2, rect: {pos: [0, 0], size: [300, 300]}, image: {color: clear, raycastTarget: false}}
  - name: Strip
    template: levels/level3/strip
    active: true
    rect: {pos: [-360, 0]}
    components: {ORU.UIExtend.ScrollInfinity: {isAutoMove: false}}
)");
  }

  static Ref<SceneObject> Plate(int order) { return Named("Mask")->Child(order); }
  static Vec2 Centre(const Ref<SceneObject>& object) { return object->transform().Position(); }
  static float ScaleOf(const char* name) { return Named(name)->transform().LocalScale().x; }

  // Pulls the plate out sideways and carries it to `to`.
  void PullOut(const Ref<SceneObject>& plate, Vec2 to) {
    player().Press(Centre(plate));
    player().MoveTo(Centre(plate) - Vec2(1, 0), 0.1f);
    player().MoveTo(to, 0.3f);
    Wait(0.2f);
  }
};

// Each area listens to the plates whose order leads to it, and every area has a detector. Letting
// go of a plate drops nothing, so no area pulses under one.
TEST_F(Level3DropAreas, APlateLeavesTheAreasStillAndIsCountedWhereItIsLetGo) {
  const auto& counts = Named<Level3::ScrollInfinityManager>("Fixture")->Counts();
  ASSERT_EQ(counts.size(), 3);

  const auto second = Plate(2);
  PullOut(second, Centre(Named("Area2")));
  EXPECT_NEAR(second->FindInside("Picture")->transform().LocalScale().x, 1.5f, 0.05f);
  for (const char* area : {"Area0", "Area1", "Area2"}) EXPECT_EQ(ScaleOf(area), 1) << area;
  player().Release();
  EXPECT_EQ(second->FindInside("Picture")->transform().LocalScale().x, 1);

  PullOut(Plate(1), Centre(Named("Area1")));
  EXPECT_EQ(ScaleOf("Area1"), 1);
  player().MoveTo(Centre(Named("Area2")), 0.2f);
  player().Release();

  EXPECT_THAT(counts, testing::ElementsAre(0, -1, 1));
}

}  // namespace
