#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

// Colours here are premultiplied by their alpha, and y runs down from the top left corner.
struct Vertex {
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
  // Whole rows, from `firstRow` down.
  virtual void Write(int firstRow, std::span<const std::uint8_t> rgba) = 0;
};

// Port: draws triangles. A service; a run without it draws nothing.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual std::unique_ptr<GpuTexture> CreateTexture(int width, int height) = 0;

  virtual void Clear(Color color) = 0;
  virtual void SetViewport(const Rect& pixels) = 0;
  // `texture` may be null. What is opaque is drawn without blending.
  virtual void DrawTriangles(GpuTexture* texture, bool opaque, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  virtual Bitmap ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace Engine
