/*
 * Checks the decorating phase, in which decorations are pulled off a vertically scrolling strip
 * and dropped on a tree with twelve places. SetUp plays the level up to this phase, so each test
 * begins with every place free. The gesture tests take a point from Decoration and drag from it,
 * mostly through PullTo, while others call the tree's ShowItem directly. Results are read from the
 * count of free places and from the tree's scale, which pulses under a hovering decoration.
 */
#include "engine/data/scenes.h"
#include "level7_fixture.h"
#include "levels/level7/item_on_cay_thong.h"
#include "shell/scene_names.h"

namespace {

using Level7::ItemOnCayThong;

class DecoratingTest : public Level7Test {
 protected:
  void SetUp() override {
    Level7Test::SetUp();
    ASSERT_TRUE(Visit().PlayUntilPhase("decorating"));
    Wait(1.5f);
  }

  static Ref<ItemOnCayThong> Tree() { return InLevel("Tree")->GetComponent<ItemOnCayThong>(); }
  static Vec2 TreeCentre() { return InLevel("Tree")->transform().Position(); }

  // A decoration near the middle of the strip.
  static Vec2 Decoration() {
    // Takes the first item that can be touched within 1.5 units of the strip's middle height.
    // Items shift as the strip scrolls, so a fresh point is fetched for each pull.
    const Ref<SceneObject> strip = InLevel("DecorationStrip");
    for (const auto& item : strip->Child(0)->Children()) {
      const auto point = Playtest::TouchPoint(item);
      if (point && glm::abs(point->y - strip->transform().Position().y) < 1.5f) return *point;
    }
    throw std::logic_error("No decoration in the middle of the strip");
  }

  // Pulls a decoration out sideways and lets it go at `to`.
  void PullTo(Vec2 from, Vec2 to) {
    player().Press(from);
    // The first stroke is purely sideways, because an upward or downward one would scroll the
    // strip instead.
    player().MoveTo(from + Vec2(1.5f, 0), 0.15f);
    player().MoveTo(to, 0.3f);
    player().Release();
    Wait(0.4f);
  }
};

TEST_F(DecoratingTest, FillsOnePlaceForEachDecorationLetGoOverTheTree) {
  PullTo(Decoration(), TreeCentre() + Vec2(0, 1));
  EXPECT_EQ(Tree()->FreeSlotCount(), 11);
  EXPECT_THAT(InLevel("Tree")->transform().LocalScale(), IsAt(1, 1));

  // This drop misses the tree, so the count stays at 11.
  PullTo(Decoration(), {-3.5f, 4});
  EXPECT_EQ(Tree()->FreeSlotCount(), 11);
}

TEST_F(DecoratingTest, TheTreePulsesOnlyWhileADecorationHoversOverIt) {
  const auto treeScale = [] { return InLevel("Tree")->transform().LocalScale().x; };
  const Vec2 from = Decoration();
  player().Press(from);
  Wait(0.4f);
  EXPECT_EQ(treeScale(), 1) << "pressed, not yet out";
  player().MoveTo(from + Vec2(1.5f, 0), 0.15f);
  player().MoveTo(TreeCentre(), 0.3f);
  float largest = 1;
  // Samples the scale over 30 frames to catch the top of the pulse, 3 % above normal.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    largest = std::max(largest, treeScale());
  }
  EXPECT_NEAR(largest, 1.03f, 2e-3f);
  // Leaving must bring the scale back to exactly 1 within 0.1 s, not let the pulse run on.
  player().MoveTo({-3.5f, 4}, 0.2f);
  Wait(0.1f);
  EXPECT_EQ(treeScale(), 1) << "left the tree";
  player().MoveTo(TreeCentre(), 0.2f);
  Wait(0.1f);
  EXPECT_NE(treeScale(), 1) << "back over it";
  player().Release();
  // Let go over the tree in mid-pulse, and the scale must be back at once.
  EXPECT_EQ(treeScale(), 1);
}

// A finger that scrolls and then strays sideways leaves the strip in its break state; the next
// press must still pull a decoration out.
TEST_F(DecoratingTest, PullsOutAgainAfterAStrayScroll) {
  const Vec2 from = Decoration();
  player().Press(from);
  player().MoveTo(from + Vec2(0, 1), 0.2f);
  player().MoveTo(from + Vec2(2.5f, 1), 0.2f);
  player().Release();
  Wait(0.2f);

  PullTo(Decoration(), TreeCentre());
  EXPECT_EQ(Tree()->FreeSlotCount(), 11);
}

TEST_F(DecoratingTest, ShowsTheWayFromTheStripToTheTreeWhenLeftAlone) {
  const Ref<SceneObject> hand = Named("Pointer");
  Wait(6);
  ASSERT_TRUE(hand->IsActiveInHierarchy());
  const float stripX = InLevel("DecorationStrip")->transform().Position().x;
  const float treeX = TreeCentre().x;
  // Each extreme starts at the opposite end, so it can come right only if the hand really travels
  // there.
  float leftmost = treeX;
  float rightmost = stripX;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Step();
    leftmost = std::min(leftmost, hand->transform().Position().x);
    rightmost = std::max(rightmost, hand->transform().Position().x);
  }
  EXPECT_NEAR(leftmost, stripX, 0.5f);
  EXPECT_NEAR(rightmost, treeX, 0.5f);
}

TEST_F(DecoratingTest, IgnoresADropWhileAPlaceIsPoppingIn) {
  const Sprite star = Sprite::Find("levels/level7/art/star_pink");
  Tree()->ShowItem(star);
  // The second call comes while the first place is still popping in, so only one of the twelve is
  // used.
  Tree()->ShowItem(star);
  Wait(0.5f);
  EXPECT_EQ(Tree()->FreeSlotCount(), 11);
}

TEST_F(DecoratingTest, WinsOnceEveryPlaceIsFilled) {
  const Sprite bow = Sprite::Find("levels/level7/art/bow_red");
  for (int drop = 0; drop < 12; ++drop) {
    Tree()->ShowItem(bow);
    // Gives each place time to finish popping in; otherwise the next drop would be ignored and a
    // place would stay free at the end.
    Wait(0.3f);
  }
  EXPECT_EQ(Tree()->FreeSlotCount(), 0);
  for (const auto& place : InLevel("Slots")->Children()) {
    EXPECT_TRUE(place->IsActive());
    EXPECT_EQ(place->GetComponent<Image>()->GetSprite(), bow);
  }
  // The win does not leave at once: a second later the gameplay scene is still active, and the
  // intro follows within the next 8 s.
  Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), SceneNames::kGameplay);
  EXPECT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == SceneNames::kIntro; }, 8));
}

}  // namespace
