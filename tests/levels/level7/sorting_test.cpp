/*
 * Checks what becomes of an ornament dropped on or beside the two coloured boxes. A match in
 * colour and kind fills the slot and takes one of twelve records off the controller's list; any
 * other drop falls and is destroyed. Tests make an ornament of known colour and kind with Ride and
 * release it with DropOn. The last one watches what the conveyor sends by itself.
 */
#include "level7_fixture.h"

namespace {

using Level7::ThungDoPart;

// Ride also passes the negated point, (4, 2.5, 0), on to the ornament, so a change here alters
// both.
constexpr Vec3 kRideStart{-4, -2.5f, 0};

class SortingTest : public Level7Test {
 protected:
  void SetUp() override {
    Level7Test::SetUp();
    // Until the boxes open.
    Wait(3.5f);
  }

  // An ornament of a chosen look, riding the conveyor ahead of what it sends by itself.
  Ref<ThungDoPart> Ride(Colour colour, Kind kind) {
    const Ref<SceneObject> item =
        Instantiate(Template::Find("levels/level7/ornament"), InLevel("Items"), kRideStart);
    const auto part = item->GetComponent<ThungDoPart>();
    // The template's picture is kept whatever the kind, as sorting goes by colour and kind.
    part->Setup(colour, kind, item->GetComponent<Image>()->GetSprite());
    part->MoveItemToReadyPoint(InLevel("Lane"), -kRideStart, 10, InLevel("DragLayer"), {0, -9, 0});
    Wait(0.1f);
    return part;
  }

  void DropOn(const Ref<ThungDoPart>& item, Vec2 at) {
    // Reads the position at the moment of the drag, because the ornament is riding.
    player().Drag(item->transform().Position(), at);
  }
};

TEST_F(SortingTest, TakesAnOrnamentIntoTheSlotOfItsKindInTheBoxOfItsColour) {
  const auto item = Ride(Colour::HONG, Kind::SAO);
  DropOn(item, SlotOf(Colour::HONG, Kind::SAO)->transform().Position());
  Wait(0.5f);

  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(item);
  EXPECT_TRUE(IsFilled(Colour::HONG, Kind::SAO));
  EXPECT_FALSE(IsToBeSorted(Colour::HONG, Kind::SAO));
  EXPECT_EQ(Level7::Level7_Controller::Ins->AllItems().size(), 11);
}

TEST_F(SortingTest, LetsEveryOtherDropFallAway) {
  // The red bell is sorted first, so that its slot is filled.
  DropOn(Ride(Colour::DO, Kind::CHUONG), SlotOf(Colour::DO, Kind::CHUONG)->transform().Position());
  Wait(0.5f);

  struct Case {
    const char* what;
    Colour colour;
    Kind kind;
    Vec2 at;
  };
  // Each case fails in one way: wrong colour, no box at all, or a slot already taken.
  const Case cases[] = {
      {"on the other box", Colour::HONG, Kind::BONG,
       SlotOf(Colour::DO, Kind::BONG)->transform().Position()},
      {"beside the boxes", Colour::HONG, Kind::BONG, {0, 2}},
      {"on a filled slot", Colour::DO, Kind::CHUONG,
       SlotOf(Colour::DO, Kind::CHUONG)->transform().Position()},
  };
  for (const Case& drop : cases) {
    SCOPED_TRACE(drop.what);
    const auto item = Ride(drop.colour, drop.kind);
    DropOn(item, drop.at);
    const float droppedAt = item->transform().Position().y;
    Wait(0.5f);
    // Half a second after the drop it must still exist and be lower; after a full second it must
    // be gone.
    ASSERT_TRUE(item);
    EXPECT_LT(item->transform().Position().y, droppedAt);
    Wait(0.5f);
    EXPECT_FALSE(item);
  }
  EXPECT_FALSE(IsFilled(Colour::DO, Kind::BONG));
  EXPECT_FALSE(IsFilled(Colour::HONG, Kind::BONG));
  EXPECT_TRUE(IsToBeSorted(Colour::HONG, Kind::BONG));
  // Only the bell sorted at the start has left the list: 12 - 1 = 11.
  EXPECT_EQ(Level7::Level7_Controller::Ins->AllItems().size(), 11);
}

TEST_F(SortingTest, NeverSendsASortedKindAgain) {
  DropOn(Ride(Colour::DO, Kind::TAT), SlotOf(Colour::DO, Kind::TAT)->transform().Position());
  Wait(0.5f);
  ASSERT_FALSE(IsToBeSorted(Colour::DO, Kind::TAT));

  const Ref<SceneObject> items = InLevel("Items");
  // What has been looked at is renamed, so that each new ornament is looked at once.
  constexpr char kSeen[] = "Seen";
  // Ornaments already on their way may have been sent before the tights were sorted, so they are
  // marked and not judged.
  for (const auto& item : items->Children()) item->SetName(kSeen);
  int sent = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Step();
    for (const auto& item : items->Children()) {
      if (item->Name() == kSeen) continue;
      item->SetName(kSeen);
      ++sent;
      const auto part = item->GetComponent<ThungDoPart>();
      EXPECT_FALSE(part->ItemColorEnum == Colour::DO &&
                   part->ItemTrongThungDoTypeEnum == Kind::TAT);
    }
  }
  // Makes sure that the check above has had enough new ornaments to judge.
  EXPECT_GE(sent, 14);
}

}  // namespace
