/*
 * Tests choosing and buying the picnic's table cloth. A tap on an unlocked swatch picks it, wipes
 * the cloth in and shows the accept button, while a tap on a locked one only tries to buy it.
 * Purchases go through the save, so they outlast the visit.
 */
#include "engine/particles/particle_system.h"
#include "levels/level4/table_cloth.h"
#include "picnic_test.h"
#include "playtest/bots/menu_bot.h"
#include "shell/kit/unlock_entry.h"

namespace {

using Level4::TableCloth;

class Level4ClothTest : public PicnicTest {
 protected:
  static Color ThumbnailColour(int cloth) {
    const auto button = Part("Cloth" + std::to_string(cloth));
    return button->FindInside("Thumbnail")->GetComponent<Image>()->GetColor();
  }
  // Relies on the lock being the swatch's second child.
  static Ref<SceneObject> LockOf(const std::string& cloth) { return Part(cloth)->Child(1); }
};

TEST_F(Level4ClothTest, TakesNoPickUntilTheStripHasSlidIn) {
  // Enters without the fixture's helper, which waits 1.5 seconds for the strip. One second leaves
  // it still moving.
  _play.emplace(player(), Playtest::Playthrough::Options{.level = 4});
  ASSERT_TRUE(_play->EnterLevel());
  Wait(1);  // still sliding
  // Taps the bare position, where the swatch is at this moment.
  player().Tap(At("Cloth0"));
  Wait(0.5f);
  EXPECT_FALSE(Part("AcceptButton")->IsActive());
  EXPECT_FALSE(Part("ChosenTableCloth")->IsActive());
  // An id of -1 means that no cloth is chosen.
  EXPECT_EQ(Level4::Level4_Controller::Ins->ChosenTableClothId(), -1);
}

TEST_F(Level4ClothTest, APickShowsTheClothAndGreysItsSwatchAndAnotherPickTakesOver) {
  Enter();
  const auto cloth = Part<Image>("ChosenTableCloth");
  const auto& pictures = LoadSettings<Level4::TableClothSO>("levels/level4/table_cloths")
                             ->tableCloth.tableClothSpriteList;

  ASSERT_TRUE(player().TapOn(Part("Cloth0")));
  Wait(2);
  EXPECT_TRUE(Part("AcceptButton")->IsActive());
  EXPECT_EQ(cloth->GetSprite(), pictures[0]);
  EXPECT_FLOAT_EQ(cloth->Alpha(), 1);
  EXPECT_EQ(ThumbnailColour(0), Color(0.5f, 0.5f, 0.5f, 1));

  // The same cloth again changes nothing: the wipe does not start over.
  player().Tap(At("Cloth0"));
  // Far shorter than a wipe, so one that had started over would still show as a lower alpha.
  Wait(0.2f);
  EXPECT_FLOAT_EQ(cloth->Alpha(), 1);

  // A second pick in the middle of its wipe starts both over from nothing.
  ASSERT_TRUE(player().TapOn(Part("Cloth1")));
  Wait(0.3f);
  EXPECT_LT(cloth->Alpha(), 0.5f);
  EXPECT_EQ(cloth->GetSprite(), pictures[1]);
  EXPECT_EQ(ThumbnailColour(0), Color(1, 1, 1, 1));
  EXPECT_EQ(ThumbnailColour(1), Color(0.5f, 0.5f, 0.5f, 1));
  Wait(2);
  EXPECT_FLOAT_EQ(cloth->Alpha(), 1);
  EXPECT_FLOAT_EQ(Part<Image>("BlankRuler")->Alpha(), 0);
}

TEST_F(Level4ClothTest, ALockedClothIsBoughtWithExactlyItsPriceAndPickedByTheNextTap) {
  Enter();
  const auto dots = Part<TableCloth>("Cloth2");
  ASSERT_FALSE(dots->IsUnlocked());

  // The price is 15, so one star less must change neither the lock nor the count.
  SetStars(14);
  player().Tap(At("Cloth2"));
  EXPECT_FALSE(dots->IsUnlocked());
  EXPECT_EQ(Stars(), 14);

  SetStars(15);
  player().Tap(At("Cloth2"));
  EXPECT_TRUE(dots->IsUnlocked());
  EXPECT_FALSE(LockOf("Cloth2")->IsActive());
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(UnlockEntry(TableCloth::kLevelId).Has(2));
  EXPECT_FALSE(Part("AcceptButton")->IsActive()) << "buying is not picking";

  // The cloth is unlocked now, so the same tap picks it.
  player().Tap(At("Cloth2"));
  EXPECT_EQ(Level4::Level4_Controller::Ins->ChosenTableClothId(), 2);
}

TEST_F(Level4ClothTest, ABoughtClothStaysUnlockedOnTheNextVisit) {
  Enter();
  SetStars(40);
  player().Tap(At("Cloth3"));
  ASSERT_TRUE(player().TapOn(Named("BackButton")));
  ASSERT_TRUE(player().WaitUntil([] { return !Playtest::IsInLevel(); }));
  // Drops the finished visit before a second one is entered.
  _play.reset();
  Enter();
  EXPECT_TRUE(Part<TableCloth>("Cloth3")->IsUnlocked());
  EXPECT_FALSE(LockOf("Cloth3")->IsActive());
  EXPECT_FALSE(Part<TableCloth>("Cloth4")->IsUnlocked());
  // The price can still be read although the lock that holds it is hidden. Paying it once turns
  // the 40 stars into 20, and the second visit takes nothing more.
  EXPECT_EQ(LockOf("Cloth3")->FindInside("Price")->GetComponent<Text>()->GetText(), "20");
  EXPECT_EQ(Stars(), 20);
}

}  // namespace
