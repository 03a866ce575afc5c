/*
 * Derives the scale, view and viewport from one stored screen size, so a resize shows in the next
 * call.
 */
#include "engine/render/screen.h"

#include "engine/core/services.h"
#include "engine/io/device.h"

namespace Engine::Screen {
namespace {

struct Display {
  Vec2 size = kStageSize;
};

}  // namespace

// At least one pixel each way keeps the scale above zero, as ViewSize divides by it.
void Resize(Vec2 pixels) { PerRun<Display>().size = glm::max(pixels, Vec2(1)); }
Vec2 Size() { return PerRun<Display>().size; }

float PixelsPerCanvasUnit() {
  const Vec2 fit = Size() / kStageSize;
  return glm::min(fit.x, fit.y);
}

// At 3840 by 1080 the scale is min(2, 1) = 1 and the width is capped at 2400, which leaves bars of
// 720 pixels.
Vec2 ViewSize() { return glm::min(Size() / PixelsPerCanvasUnit(), kLargestViewSize); }

Rect Viewport() {
  const Rect exact = Rect::Around(Size() / 2.0f, ViewSize() * PixelsPerCanvasUnit());
  return {glm::round(exact.min), glm::round(exact.max)};
}

Rect SafeArea() {
  const auto& device = Services::Find<Device>();
  const SafeAreaInsets insets = device ? device->Info().safeAreaInsets : SafeAreaInsets{};
  return {{insets.left, insets.bottom}, Size() - Vec2(insets.right, insets.top)};
}

}  // namespace Engine::Screen
