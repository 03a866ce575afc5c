/*
 * Checks when the photographer takes a picture of a picker that opens. The setup puts a panel
 * behind a curtain, and the test uncovers, slides, rests, hides and shows it, counting the
 * matching files in a temporary folder after each stage.
 */
#include "playtest/photographer.h"

#include <algorithm>

#include "engine/io/temporary_folder.h"
#include "support/game_test.h"

namespace {

// A picker that slides in behind a curtain, as the skin panels do.
class PhotographerTest : public GameTest {
 protected:
  void SetUp() override {
    Spawn(R"(
name: SkinPanel
rect: {pos: [600, 0], size: [400, 400]}
image: {color: clear, raycastTarget: false}
children:
  - {name: Card, rect: {size: [240, 240]}, image: {color: clear}, components: {Button: {}}}
)");
    // Spawned after the panel, so it lies over it and takes the touches.
    Spawn("{name: Curtain, rect: {anchor: stretch}, image: {color: clear}}");
  }

  // File names end in the phase, here the fixed "ready", and the picker's name, so other pictures
  // are not counted.
  int PickerPictures() const {
    const auto names = std::filesystem::directory_iterator(_folder.Path());
    return static_cast<int>(std::ranges::count_if(names, [](const auto& entry) {
      return entry.path().filename().string().ends_with("_ready_SkinPanel.png");
    }));
  }

  // Moves and then runs one frame, so the photographer finds the panel in a new place each time.
  void SlideBy(float x) {
    const Ref<RectTransform> rect = Named("SkinPanel")->rect();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{x, 0});
    Step();
  }

  // Must be declared before the photographer, which is given its path.
  TemporaryFolder _folder;
  Playtest::Photographer _photographer{game(), _folder.Path(), [] { return "ready"; }};
};

TEST_F(PhotographerTest, TakesAPickerOnceEachTimeItOpensAndRestsWhereAFingerCanUseIt) {
  Step(3);
  EXPECT_EQ(PickerPictures(), 0) << "behind the curtain";

  Named("Curtain")->Hide();
  SlideBy(-100);
  SlideBy(-100);
  EXPECT_EQ(PickerPictures(), 0) << "while it slides";
  Step();
  EXPECT_EQ(PickerPictures(), 1);
  Step(5);
  EXPECT_EQ(PickerPictures(), 1);

  Named("SkinPanel")->Hide();
  // This frame lets the photographer see the panel closed; without it, hiding and showing would
  // pass unnoticed.
  Step();
  Named("SkinPanel")->Show();
  Step(2);
  EXPECT_EQ(PickerPictures(), 2);
}

}  // namespace
