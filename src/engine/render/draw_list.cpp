/*
 * Gathers polygons into batches that share a texture and opacity, while keeping the visible
 * painting order. Each polygon is clipped away if it lies outside the viewport, may wipe out all
 * that it hides, and then joins the earliest batch that suits it. A coarse grid over the viewport
 * remembers the last batch that touched each cell.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace Engine {
namespace {

bool Covers(std::span<const Vertex> polygon, const Rect& bounds, const Rect& viewport) {
  // The viewport is shrunk a little, so that a polygon falling short of the edge by a fraction
  // still counts as covering it.
  const Rect inner = viewport.Grown(Vec2(-0.4f));
  if (bounds.Intersection(inner) != inner) return false;
  // Only an upright rectangle fills its bounds.
  const auto sameLine = [](Vec2 a, Vec2 b) { return a.x == b.x || a.y == b.y; };
  return polygon.size() == 4 && sameLine(polygon[0].position, polygon[1].position) &&
         sameLine(polygon[1].position, polygon[2].position) &&
         sameLine(polygon[2].position, polygon[3].position);
}

}  // namespace

void DrawList::Begin(const Rect& viewport) {
  _viewport = viewport;
  _coversViewport = false;
  _textures.clear();
  DropBatches();
}

void DrawList::DropBatches() {
  _batchCount = 0;
  _lastBatchAt = {};
}

void DrawList::Add(Texture* texture, bool opaque, std::span<const Vertex> polygon) {
  // Noted before the viewport test and kept by `DropBatches`, so the list also names textures that
  // are off the screen or covered.
  if (texture && std::ranges::find(_textures, texture) == _textures.end()) {
    _textures.push_back(texture);
  }
  Rect bounds{polygon[0].position, polygon[0].position};
  for (const Vertex& vertex : polygon) bounds = bounds.Union({vertex.position, vertex.position});
  if (!bounds.Overlaps(_viewport)) return;
  if (opaque && Covers(polygon, bounds, _viewport)) {
    // Whatever was added before is hidden under this polygon and need not be drawn.
    DropBatches();
    _coversViewport = true;
  }

  Batch& batch = _batches[PlaceInBatch(texture, opaque, bounds.Intersection(_viewport))];
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  // A fan around the first corner, which suits convex polygons: four corners give the triangles
  // 0-1-2 and 0-2-3.
  for (int corner = 2; corner < std::ssize(polygon); ++corner) {
    batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
  }
}

// A polygon may join an earlier batch as long as nothing that it overlaps is drawn after that.
std::size_t DrawList::PlaceInBatch(Texture* texture, bool opaque, const Rect& bounds) {
  const auto cellOf = [this](Vec2 point) {
    return glm::ivec2(
        glm::clamp(_viewport.FractionOf(point) * float{kGridSide}, 0.0f, kGridSide - 1.0f));
  };
  const glm::ivec2 low = cellOf(bounds.min), high = cellOf(bounds.max);

  // Start from the latest batch in any cell touched. That batch itself will do, as polygons within
  // a batch keep their order; an earlier one could put this polygon beneath what it should cover.
  std::size_t index = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) index = std::max<std::size_t>(index, _lastBatchAt[y][x]);
  }
  while (index < _batchCount &&
         (_batches[index].texture != texture || _batches[index].opaque != opaque)) {
    ++index;
  }
  if (index == _batchCount) {
    // Batches left from before are refilled, which spares allocating their vectors again.
    if (++_batchCount > _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[index];
    batch.texture = texture;
    batch.opaque = opaque;
    batch.vertices.clear();
    batch.indices.clear();
  }
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) _lastBatchAt[y][x] = static_cast<std::uint16_t>(index);
  }
  return index;
}

}  // namespace Engine
