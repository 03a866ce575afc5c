#pragma once

#include <chrono>

#include "platform/sdl_graphics.h"

namespace Playtest {

// Adds the time that it lives to a sum of milliseconds.
class Stopwatch {
 public:
  explicit Stopwatch(double& sum) : _sum(sum) {}
  ~Stopwatch() { _sum += std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  double& _sum;
  Clock::time_point _start = Clock::now();
};

// The game's own graphics, off the screen, with the draw calls counted and timed.
class MeasuredGraphics : public Platform::SdlGraphics {
 public:
  explicit MeasuredGraphics(Engine::Vec2 size)
      : SdlGraphics(std::make_shared<Platform::SdlWindow>(
            Platform::SdlWindow::Options{.size = size, .offscreen = true})) {}

  void Clear(Engine::Color color) override {
    const Stopwatch stopwatch(milliseconds);
    SdlGraphics::Clear(color);
  }

  void DrawTriangles(Engine::GpuTexture* texture, bool opaque,
                     std::span<const Engine::Vertex> vertices,
                     std::span<const int> indices) override {
    const Stopwatch stopwatch(milliseconds);
    ++drawCalls;
    SdlGraphics::DrawTriangles(texture, opaque, vertices, indices);
  }

  void Present() override {
    const Stopwatch stopwatch(milliseconds);
    SdlGraphics::Present();
  }

  double milliseconds = 0;
  int drawCalls = 0;
};

}  // namespace Playtest
