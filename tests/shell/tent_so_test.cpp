/*
 * Checks that a set of tents is refused while an index is missing or a closed picture has no open
 * one, by calling OnFieldsBound directly on records built in memory.
 */
#include "shell/kit/tent_so.h"

#include "support/game_test.h"

namespace {

TentSO::Tent Record(int tentIndex, int closed, int open) {
  TentSO::Tent tent;
  tent.tentIndex = tentIndex;
  tent.closeTentSpriteList.resize(closed);
  tent.openTentSpriteList.resize(open);
  return tent;
}

TEST(TentSOCheck, WantsEveryTentWithAnOpenPictureForEachClosedOne) {
  TentSO tents;
  tents.listTent = {Record(2, 3, 3), Record(0, 2, 2)};
  EXPECT_THROW(tents.OnFieldsBound(), std::invalid_argument) << "no tent 1";
  tents.listTent.push_back(Record(1, 3, 2));
  EXPECT_THROW(tents.OnFieldsBound(), std::invalid_argument) << "a skin without an open picture";
  tents.listTent.back() = Record(1, 3, 3);
  EXPECT_NO_THROW(tents.OnFieldsBound());
  // The tents were listed in the order 2, 0, 1; the second of them has two closed pictures, so a
  // size of three tells tent 1 from it.
  EXPECT_EQ(tents.Find(1).closeTentSpriteList.size(), 3u);
}

}  // namespace
