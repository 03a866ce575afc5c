/*
 * Checks that a vertical layout stacks its children from the bottom edge up, in child order.
 */
#include "toolkit/helpers/scroll_content.h"

#include "support/game_test.h"

namespace {

class ScrollContentTest : public GameTest {};

TEST_F(ScrollContentTest, LaysAColumnOutUpwardsFromTheBottom) {
  const Ref<SceneObject> content = Spawn(
      "{name: Content, rect: {size: [300, 500]}, components: {ScrollContent: {itemSpacing: 10, "
      "vertical: true}}, children: [{name: A, rect: {pos: [40, 0], size: [200, 100]}}, "
      "{name: B, rect: {size: [200, 100]}}, {name: C, rect: {size: [200, 100]}}, "
      "{name: D, rect: {size: [200, 100]}}]}");
  Step();
  // The content is 500 high, so its bottom edge is at -250 and the first centre half a child
  // higher, at -200. Each further child adds 100 + 10.
  const float expected[] = {-200, -90, 20, 130};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(content->Child(i)->transform().LocalPosition().y, expected[i]) << i;
  }
  EXPECT_FLOAT_EQ(content->Child(0)->transform().LocalPosition().x, 40) << "keeps its x";
  EXPECT_FALSE(content->GetComponent<ScrollContent>()->Horizontal());
}

}  // namespace
