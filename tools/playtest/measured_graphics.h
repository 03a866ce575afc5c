#pragma once

#include <array>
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
            Platform::SdlWindow::Options{.size = size, .offscreen = true})),
        _size(size) {}

  void Clear(Engine::Color color) override {
    {
      const Stopwatch stopwatch(milliseconds);
      SdlGraphics::Clear(color);
    }
    opaquePixels += double{_size.x} * _size.y;
  }

  void SetViewport(const Engine::Rect& pixels) override {
    _viewport = pixels;
    SdlGraphics::SetViewport(pixels);
  }

  void DrawTriangles(Engine::GpuTexture* texture, bool opaque,
                     std::span<const Engine::Vertex> vertices,
                     std::span<const int> indices) override {
    // The counting of pixels is timed with the drawing, so that it is not taken for the game's own.
    const Stopwatch stopwatch(milliseconds);
    ++drawCalls;
    SdlGraphics::DrawTriangles(texture, opaque, vertices, indices);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
      (opaque ? opaquePixels : blendedPixels) += AreaInside(
          _viewport, {vertices[indices[corner]].position, vertices[indices[corner + 1]].position,
                      vertices[indices[corner + 2]].position});
    }
  }

  void Present() override {
    const Stopwatch stopwatch(milliseconds);
    SdlGraphics::Present();
  }

  double milliseconds = 0;
  int drawCalls = 0;
  // What the driver fills: the area of the triangles within the viewport.
  double opaquePixels = 0;
  double blendedPixels = 0;

 private:
  static double AreaInside(const Engine::Rect& clip, std::array<Engine::Vec2, 3> triangle);

  Engine::Vec2 _size;
  Engine::Rect _viewport;
};

}  // namespace Playtest
