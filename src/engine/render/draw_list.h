#pragma once

#include <span>
#include <vector>

#include "engine/render/graphics.h"

namespace Engine {

class Texture;

// The polygons of a frame, gathered into as few batches as their overlaps allow.
class DrawList {
 public:
  struct Batch {
    Texture* texture = nullptr;
    bool opaque = false;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  void Begin(const Rect& viewport);
  // A convex polygon. What is off the viewport, or under an opaque backdrop, is left out.
  void Add(Texture* texture, bool opaque, std::span<const Vertex> polygon);

  std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }
  // Every texture that was added, also those that turned out to be covered.
  std::span<Texture* const> Textures() const { return _textures; }
  bool CoversViewport() const { return _coversViewport; }

 private:
  static constexpr int kGridSide = 48;

  void DropBatches();
  std::size_t PlaceInBatch(Texture* texture, bool opaque, const Rect& bounds);

  Rect _viewport;
  // Batches beyond the count are kept for their memory.
  std::vector<Batch> _batches;
  std::size_t _batchCount = 0;
  std::vector<Texture*> _textures;
  // For each cell of the viewport, the last batch that draws there.
  std::array<std::array<std::uint16_t, kGridSide>, kGridSide> _lastBatchAt{};
  bool _coversViewport = false;
};

}  // namespace Engine
