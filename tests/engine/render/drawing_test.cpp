/*
 * Draws small scenes and checks them by pixel colour, by number of draw calls and by whether a
 * texture is on the device. Scenes are laid out in units of which a hundred make one world unit,
 * while the colour checks take world positions. ColorAt captures the picture anew at each call,
 * and DrawCalls reads the cost of the last frame after stepping.
 */
#include "support/game_test.h"

#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace {

class Drawing : public GameTest {
 protected:
  // A quarter of 1920 by 1080 each way, so the full-size rects below still fill the picture.
  Drawing() { Restart({.size = {480, 270}}); }

  // Gives a pixel as three hex digits: a channel of 102 becomes (102 + 8) / 17 = 6.
  std::string ColorAt(Vec2 world) {
    const Bitmap shot = game().Capture();
    const glm::ivec2 pixel = WorldToScreen(world);
    // Screen and bitmap count their rows from opposite ends, so y is flipped; a pixel takes four
    // bytes.
    const auto* rgb = &shot.rgba[((shot.height - 1 - pixel.y) * shot.width + pixel.x) * 4];
    // One digit a channel hides the rounding of the driver.
    return fmt::format("{:x}{:x}{:x}", (rgb[0] + 8) / 17, (rgb[1] + 8) / 17, (rgb[2] + 8) / 17);
  }

  int DrawCalls() {
    game().DrawEveryFrame();
    Step(2);
    return game().LastFrameCost().drawCalls;
  }
};

TEST_F(Drawing, OrderFadesMasksAndFillsShowInThePixels) {
  Spawn(R"(
name: Screen
children:
  - {name: Lifted, rect: {pos: [0, 400], size: [99, 99]}, image: {color: blue, sorting: {order: 1}}}
  - {name: Ground, rect: {size: [1920, 1080]}, image: {color: black}}
  - name: Window
    rect: {pos: [-500, 0], size: [200, 200], rot: 45}
    components: {Mask: {}}
    children: [{name: Clipped, rect: {size: [800, 800]}, image: {color: red}}]
  - name: Group
    components: {CanvasGroup: {alpha: 0.4}}
    children: [{name: Faded, rect: {size: [100, 100]}, image: {}}]
  - {name: Light, rect: {size: [40, 40]}, image: {color: red, additive: true}}
  - name: Cup
    rect: {pos: [500, 0], size: [200, 200]}
    image: {fillOrigin: bottom, fillAmount: 0.25})");
  // Lifted comes before Ground but has the higher order. The turned window reaches 1.41 sideways
  // from -5, so -3.8 is red, while (-4.1, 0.9), inside an unturned square, is black. White at
  // alpha 0.4 over black gives 666, and added red makes it f66. A quarter of the cup, from -1 up
  // to -0.5, is filled.
  const std::pair<Vec2, const char*> kCases[] = {
      {{0, 4}, "00f"}, {{-3.8f, 0}, "f00"}, {{-4.1f, 0.9f}, "000"}, {{0.4f, 0}, "666"},
      {{0, 0}, "f66"}, {{5, -0.7f}, "fff"}, {{5, -0.3f}, "000"}};
  for (const auto& [point, color] : kCases) EXPECT_EQ(ColorAt(point), color) << point.x;
}

TEST_F(Drawing, SpritesShareABatchUnlessSomethingLiesBetweenThem) {
  const auto card = [this](int x) {
    Spawn(
        fmt::format("{{name: Card, rect: {{pos: [{}, 0]}}, image: art/kit/star, children: "
                    "[{{name: Dot, rect: {{size: [30, 30]}}, image: {{color: blue}}}}]}}",
                    x));
  };
  for (const int x : {-600, -300, 0, 300}) card(x);
  // One call for the four stars and one for the four dots, though they alternate in the scene.
  EXPECT_EQ(DrawCalls(), 2);

  // Covers the dot at 0, so its star must be drawn after that dot: stars, dots, star, dot.
  card(30);
  EXPECT_EQ(DrawCalls(), 4);
  EXPECT_NE(ColorAt({0, 0}), "00f");

  Spawn("{name: Curtain, rect: {anchor: stretch}, image: {}}");
  // The curtain hides everything, so nothing beneath it costs a call.
  EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Drawing, APageLeavesTheDeviceSomeSecondsAfterItWasLastDrawn) {
  const Texture& page = *Atlases::FindSprite("art/kit/star")->texture;
  const Ref<SceneObject> star = Spawn("{name: Star, image: art/kit/star}");
  game().DrawEveryFrame();
  Step(2);
  EXPECT_TRUE(page.IsUploaded());

  star->Hide();
  // Hidden, the star is no longer drawn. Its page outlasts 60 steps, but not 300 more.
  Step(60);
  EXPECT_TRUE(page.IsUploaded());
  Step(300);
  EXPECT_FALSE(page.IsUploaded());

  star->Show();
  Step();
  EXPECT_TRUE(page.IsUploaded());
}

TEST_F(Drawing, TextWrapsBetweenWordsAndKeepsItsColours) {
  const TextLayout line = LayOutText("ab <color=red>cd</color>", 40, 0, 0.5f);
  // One unit less than the full line forces a break at the space. Spaces and tags make no letters,
  // so letter 2 is the c that opens the second line.
  const TextLayout wrapped = LayOutText("ab <color=red>cd</color>", 40, line.size.x - 1, 0);
  ASSERT_EQ(wrapped.letters.size(), 4u);
  EXPECT_FLOAT_EQ(line.letters[0].pen.x, -line.size.x / 2);
  EXPECT_EQ(wrapped.letters[2].pen.x, 0);
  EXPECT_LT(wrapped.letters[2].pen.y, wrapped.letters[1].pen.y);

  Spawn("{name: Bar, text: {text: '<color=blue>I</color>', size: 300}}");
  EXPECT_EQ(ColorAt({0, 0}), "00f");
}

}  // namespace
