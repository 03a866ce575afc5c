/*
 * Walks the active scene tree into a flat list from back to front, which serves both drawing and
 * raycasts. An object's visuals first change the surroundings they inherited; the result then
 * holds for the object and is passed to its children. A stable sort by layer, then order, comes
 * last.
 */
#include "engine/render/visual.h"

#include <algorithm>
#include <ranges>

#include "engine/core/world.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

struct SortingLayers {
  void Describe(Fields& fields) { fields.Required("layers", layers); }
  std::vector<std::string> layers;
};

// Takes the surroundings by value, so that changes reach the children but not the siblings of the
// object.
void Collect(const SceneObject& object, Surroundings surroundings,
             std::vector<ShownVisual>& shown) {
  if (!object.IsActiveInHierarchy()) return;
  const std::size_t first = shown.size();
  for (const auto& component : object.ComponentList()) {
    Visual* visual = component->AsVisual();
    if (!visual || !visual->IsEnabled()) continue;
    visual->Affect(surroundings);
    shown.push_back({visual});
  }
  // Set only after every visual of the object had its say, so that a later one also affects those
  // before it.
  for (std::size_t i = first; i < shown.size(); ++i) shown[i].surroundings = surroundings;
  for (const auto& child : object.ChildList()) Collect(*child, surroundings, shown);
}

}  // namespace

int Sorting::LayerNamed(const std::string& name) {
  if (const auto settings = LoadSettings<SortingLayers>("Sorting layers")) {
    const auto layer = std::ranges::find(settings->layers, name);
    if (layer != settings->layers.end()) {
      // Counted from "Default": with Back, Default, Front the results are -1, 0 and 1.
      return static_cast<int>(layer - std::ranges::find(settings->layers, "Default"));
    }
  }
  throw std::invalid_argument("expected a sorting layer, but there is no '" + name + "'");
}

Sorting Sorting::FromData(const DataNode& node) {
  node.AllowOnly({"layer", "order"});
  Sorting sorting;
  if (const DataNode* order = node.Find("order")) sorting.order = order->AsInt();
  if (const DataNode* layer = node.Find("layer")) {
    RunOnFieldsBound([&] { sorting.layer = LayerNamed(layer->AsString()); }, *layer);
  }
  return sorting;
}

void Visual::Describe(Fields& fields) { fields.Optional("sorting", _sorting); }

void Visual::Affect(Surroundings& surroundings) {
  // Replaces the inherited sorting rather than adding to it.
  if (_sorting) surroundings.sorting = *_sorting;
}

void Visual::SetSortingLayer(const std::string& name) {
  _sorting = {Sorting::LayerNamed(name), GetSorting().order};
}

void CollectVisuals(std::vector<ShownVisual>& shown) {
  shown.clear();
  for (const auto& root : World::Get().Roots()) Collect(*root, {}, shown);
  const auto sortingOf = [](const ShownVisual& each) { return each.surroundings.sorting; };
  // Equal sorting must keep the hierarchy's order, hence the stable sort; a list already in order
  // is left alone.
  if (!std::ranges::is_sorted(shown, {}, sortingOf)) std::ranges::stable_sort(shown, {}, sortingOf);
}

Ref<SceneObject> Raycast(Vec2 screenPoint) {
  std::vector<ShownVisual> shown;
  CollectVisuals(shown);
  const Vec2 world = ScreenToWorld(screenPoint);
  // Goes from front to back, so the first hit is the topmost; visuals that do not block let the
  // point through to those behind.
  for (const auto& [visual, around] : shown | std::views::reverse) {
    if (around.blocksRaycasts && visual->IsHit(world) &&
        (!around.clip || around.clip->Contains(world))) {
      return visual->object();
    }
  }
  return nullptr;
}

}  // namespace Engine
