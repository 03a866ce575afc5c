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

}  // namespace Level2
