#pragma once

#include "engine/core/math.h"

// The screen, in pixels from its lower left corner, and the view that it shows.
//
// The stage is wholly visible at any size. The view grows round it up to the size of a backdrop;
// beyond that come bars.
namespace Engine::Screen {

// In canvas units.
constexpr Vec2 kStageSize{1920, 1080};
constexpr Vec2 kLargestViewSize{2400, 1440};
// World units to a canvas unit.
constexpr float kCanvasScale = 0.01f;

void Resize(Vec2 pixels);
Vec2 Size();
inline int Width() { return static_cast<int>(Size().x); }
inline int Height() { return static_cast<int>(Size().y); }

// In canvas units.
Vec2 ViewSize();
float PixelsPerCanvasUnit();
// The pixels that show the view.
Rect Viewport();
// The pixels that no notch or rounded corner hides.
Rect SafeArea();

}  // namespace Engine::Screen
