/*
 * Drags one spawned item with the simulated player and checks where it ends and whether it can be
 * picked up again. The tests first call Init, which sets the item's type and whether it drags or
 * is a target, then press, move and release through DragAway. A release without IsOnRightPos sends
 * the item home, while a call to it before the release makes the item stay.
 */
#include "shell/kit/item_drag.h"

#include "shell/kit/item_types.h"
#include "support/game_test.h"

namespace {

class ItemDragTest : public GameTest {
 protected:
  ItemDragTest() {
    Spawn(
        "{name: Cake, rect: {pos: [-200, 0], size: [160, 160]}, image: art/kit/star, "
        "components: {CanvasGroup: {}, ItemDrag: {m_canvasGroup: .}}}");
    _item = Named<ItemDrag>("Cake");
  }

  static Vec2 At() { return PositionOf(Named("Cake")); }
  // Lets go far from home; `beforeRelease` plays the target's drop handler.
  void DragAway(const std::function<void()>& beforeRelease = {}) {
    player().Press(At());
    player().MoveTo({3, 1});
    // Runs while the item is still held at (3, 1), so an acceptance is known before the release
    // decides between staying and jumping.
    if (beforeRelease) beforeRelease();
    player().Release();
  }

  Ref<ItemDrag> _item;
};

TEST_F(ItemDragTest, ARefusedDropJumpsHomeInHalfASecondAndDragsAgainOnlyOnceLanded) {
  _item->Init(ItemTypes::CAKE, {}, true, false);
  EXPECT_TRUE(_item->GetCanvasGroup()->BlocksRaycasts());
  DragAway();
  EXPECT_FALSE(_item->IsDragging());
  EXPECT_FALSE(_item->GetCanvasGroup()->BlocksRaycasts()) << "on its way home";
  Wait(0.25f);
  EXPECT_GT(At().y, 0.5f) << "a jump, not a slide";
  EXPECT_FALSE(_item->IsResetDone());
  // Brings the total to 0.55 s, just past the half second of the jump.
  Wait(0.3f);
  EXPECT_THAT(At(), IsAt(-2, 0));
  EXPECT_TRUE(_item->IsResetDone());
  EXPECT_TRUE(_item->GetCanvasGroup()->BlocksRaycasts());
  EXPECT_EQ(Named("Cake")->Parent(), Named("Gameplay"));
}

TEST_F(ItemDragTest, AnAcceptedDropStaysAndTakesNoMoreDrags) {
  _item->Init(ItemTypes::CAKE, {}, true, false);
  DragAway([this] { _item->IsOnRightPos(); });
  Wait(1);
  EXPECT_THAT(At(), IsAt(3, 1));
  EXPECT_TRUE(_item->IsInPos());
  EXPECT_FALSE(_item->IsDragging());
  EXPECT_FALSE(_item->GetCanvasGroup()->BlocksRaycasts());
}

TEST_F(ItemDragTest, ADropTargetNeitherDragsNorJumps) {
  _item->Init(ItemTypes::MILK, {}, false, true);
  EXPECT_TRUE(_item->GetCanvasGroup()->BlocksRaycasts());
  DragAway();
  Wait(1);
  EXPECT_THAT(At(), IsAt(-2, 0));
  EXPECT_FALSE(_item->IsDragging());
}

TEST_F(ItemDragTest, ANewHomeChangesWhereTheNextJumpLands) {
  _item->Init(ItemTypes::DONUT, {}, true, false);
  // Moves only the landing place; the drag still starts from where the item lies.
  _item->SetDefaultPos({0, -2, 0});
  DragAway();
  Wait(0.6f);
  EXPECT_THAT(At(), IsAt(0, -2));
}

}  // namespace
