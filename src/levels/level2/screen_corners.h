#pragma once

#include "engine/prelude.h"

namespace Level2 {

// The world's corners at the screen's bottom left and top right, in world units.
struct ScreenCorners {
  Vec2 leftBottom;
  Vec2 rightTop;
};

// Through the main camera; with none it logs an error and gives (0, 0) for both.
ScreenCorners GetPointOfCamera();

// Whether a body of that half size, going straight from one point to the other, stays clear of
// the game's own corners of the screen: the back button, the star counter and the advert banner.
bool KeepsClearOfGameCorners(Vec2 from, Vec2 to, Vec2 halfSize, const ScreenCorners& screen);

// Where a creature's centre may go so that its body stays clear of the game's own corners of the
// screen, the back button, the star counter and the advert banner: there a child could not tap it,
// or would leave the level instead.
struct ClearSky {
  // Open everywhere inside, and beyond the sides between its top and bottom.
  Rect open;
  // Between these the band above `open` may be crossed, to come in or go out over the top.
  float crossFromX = 0;
  float crossToX = 0;

  bool Crosses(float x) const { return x >= crossFromX && x <= crossToX; }
};

// `halfSize` is half the creature's size, in world units.
ClearSky ClearSkyFor(const ScreenCorners& screen, Vec2 halfSize);

}  // namespace Level2
