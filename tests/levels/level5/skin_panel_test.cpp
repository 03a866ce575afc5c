/*
 * Measures the skin panel of each tent on four screen shapes: cards large enough to touch, wholly
 * in view, and clear of each other and of the accept button. OpenSkinStep restarts the level at
 * the wanted size, moves the tent's controller to its skin step and remembers the panel. Card and
 * Footprint read that panel, so they can be used only after it has run.
 */
#include "level5_fixture.h"
#include "levels/level5/first_tent/first_tent_controller.h"
#include "levels/level5/second_tent/second_tent_controller.h"
#include "levels/level5/third_tent/third_tent_controller.h"
#include "playtest/reach_check.h"

namespace {

using testing::IsEmpty;

// The four shapes of screen the game is laid out for: 16:9, 4:3, 20:9 and 16:10.
class SkinPanelTest : public Level5Test, public testing::WithParamInterface<Vec2> {
 protected:
  // Opens tent `tent`'s skin step and waits until its panel has slid in.
  void OpenSkinStep(int tent) {
    // OpenLevel reads the size when it restarts the game, so it has to be set before OpenAt.
    screenSize = GetParam();
    OpenAt(tent);
    if (tent == 0) {
      Level5::FirstTent::FirstTentController::Ins->OnChangeToStepTwo();
      Level5::FirstTent::FirstTentController::Ins->OnChangeToStepThree();
    } else if (tent == 1) {
      Level5::SecondTent::SecondTentController::Ins->OnChangeToStepTwo();
      Level5::SecondTent::SecondTentController::Ins->OnChangeToStepThree();
    } else {
      // The third tent chooses its skin in step two, one step sooner than the others.
      Level5::ThirdTent::ThirdTentController::Ins->OnChangeToStepTwo();
    }
    Wait(1.2f);
    _panel = Named(kPanels[tent])->FindInside("SkinPanel");
  }

  Ref<SceneObject> Card(int skin) const {
    return _panel->FindInside("Skin" + std::to_string(skin));
  }

  // The card with its price tag, which hangs below it.
  Rect Footprint(int skin) const {
    return Card(skin)->rect().WorldBounds().Union(
        Card(skin)->FindInside("PriceTag")->rect().WorldBounds());
  }

  Ref<SceneObject> _panel;
};

TEST_P(SkinPanelTest, EveryCardIsAFingertipAndInViewAndNothingOverlaps) {
  for (int tent = 0; tent < 3; ++tent) {
    SCOPED_TRACE(kPanels[tent]);
    OpenSkinStep(tent);
    for (int skin = 0; skin < 4; ++skin) {
      SCOPED_TRACE(skin);
      // Scaled by 100, so the shorter side has to be at least 1.8 world units.
      const Vec2 picture = Card(skin)->FindInside("Picture")->rect().WorldBounds().Size() * 100.0f;
      EXPECT_GE(std::min(picture.x, picture.y), 180);
      const Rect footprint = Footprint(skin);
      // Clipping a rectangle to the view leaves it unchanged only when none of it sticks out.
      EXPECT_EQ(footprint.Intersection(VisibleWorld()), footprint);
      // Starting after skin tests each pair once, six pairs for four cards.
      for (int other = skin + 1; other < 4; ++other) {
        EXPECT_FALSE(footprint.Overlaps(Footprint(other))) << "with card " << other;
      }
    }

    // The pick brings in the accept button, which the checks below need on screen.
    ASSERT_TRUE(player().TapOn(Card(0)->FindInside("Picture")));
    Wait(0.6f);
    const Ref<SceneObject> accept =
        _panel->Parent()->FindInside("AcceptButton")->FindInside("Button");
    ASSERT_TRUE(Playtest::TouchPoint(accept));
    for (int skin = 0; skin < 4; ++skin) {
      EXPECT_FALSE(accept->rect().WorldBounds().Overlaps(Footprint(skin))) << "card " << skin;
    }
    EXPECT_THAT(Playtest::ReachFaults(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SkinPanelTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2400, 1080},
                                         Vec2{1280, 800}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
