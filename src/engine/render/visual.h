#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class DataNode;
class Painter;

// A rectangle, in coordinates of its own, outside which nothing is drawn or hit.
struct Clip {
  Affine fromWorld;
  Rect rect;
  const Clip* outer = nullptr;

  bool Contains(Vec2 world) const {
    return rect.Contains(fromWorld * world) && (!outer || outer->Contains(world));
  }
};

// A place in the drawing order. The layers are listed in the settings "Sorting layers".
struct Sorting {
  static Sorting FromData(const DataNode& node);
  // Throws for an unknown name. "Default" is 0.
  static int LayerNamed(const std::string& name);

  auto operator<=>(const Sorting&) const = default;

  int layer = 0;
  int order = 0;
};

// What an object inherits from those above it.
struct Surroundings {
  Sorting sorting;
  Color tint;
  const Clip* clip = nullptr;
  bool blocksRaycasts = true;
};

// A component that draws, or changes how its object and all below are drawn. Things are drawn in
// the order of the hierarchy, in the world and on canvases alike, unless `sorting` lifts a branch.
class Visual : public Component {
 public:
  void Describe(Fields& fields) override;
  Visual* AsVisual() final { return this; }

  virtual void Affect(Surroundings& surroundings);
  virtual void Draw(Painter&) {}
  virtual bool IsHit(Vec2 /*world*/) const { return false; }

  Sorting GetSorting() const { return _sorting.value_or(Sorting{}); }
  void SetSortingLayer(const std::string& name);
  void SetSortingOrder(int order) { _sorting = {GetSorting().layer, order}; }

 private:
  std::optional<Sorting> _sorting;
};

struct ShownVisual {
  Visual* visual;
  Surroundings surroundings;
};

// Fills `shown` with every active visual, from the back to the front.
void CollectVisuals(std::vector<ShownVisual>& shown);

// The topmost object that takes raycasts at a point of the screen.
Ref<SceneObject> Raycast(Vec2 screenPoint);

}  // namespace Engine
