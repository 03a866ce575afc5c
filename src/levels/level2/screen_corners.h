#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level2 {

// The world's corners at the screen's bottom left and top right, in world units.
struct ScreenCorners {
  Vec2 leftBottom;
  Vec2 rightTop;
};

// Through the main camera; with none it logs an error and gives (0, 0) for both.
ScreenCorners GetPointOfCamera();

// The game's own corners of the screen: the back button, the star counter and the advert banner,
// measured from those objects as they stand now. A creature under one could not be tapped there,
// or the tap would leave the level instead.
class GameCorners {
 public:
  // `halfSize` is half the creature's size, in world units; `pulled` is how far from where it
  // flies it may yet be drawn: to either side, and down.
  explicit GameCorners(Vec2 halfSize, Vec2 pulled = {});

  // Whether the creature, going straight from one point to the other, keeps clear of them. One
  // that it is under already does not hold it back from leaving.
  bool KeepsClear(Vec2 from, Vec2 to) const;
  // The farthest point of that way up to which it keeps clear.
  Vec2 ClearUpTo(Vec2 from, Vec2 to) const;

 private:
  // Grown by the creature's size, so that its centre must stay outside.
  std::vector<Rect> _kept;
};

}  // namespace Level2
