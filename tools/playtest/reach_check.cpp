#include "playtest/reach_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_handlers.h"
#include "playtest/player.h"

namespace Playtest {
namespace {

// 2 cm on a tablet.
constexpr float kFingertip = 180;
constexpr float kRounding = 0.5f;
// Canvas units to a world unit.
constexpr float kCanvasUnits = 100;
// Larger things are backdrops that take a press anywhere, such as a strip or a blocking panel.
constexpr float kBackdropShare = 0.25f;

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    path = above->Name() + "/" + path;
  }
  return path;
}

struct Keep {
  const char* name;
  const char* fault;
};

// The corners that belong to the game, not to the level.
constexpr Keep kKeeps[] = {{"StarCounter", "under the star counter"},
                           {"BackButton", "at the back button"},
                           {"HomeButton", "at the back button"},
                           {"LocalAdBanner", "under the advert banner"}};

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// The banner's view spans the screen; only its strip covers anything.
Ref<SceneObject> CoverOf(SceneObject& object) {
  return object.Name() == "LocalAdBanner" ? object.Child(0) : Ref<SceneObject>(&object);
}

// Whether a finger somewhere in the area would reach the object: masks and covers count.
bool IsTouchableWithin(const SceneObject& object, const Rect& area) {
  if (area.IsEmpty()) return false;
  constexpr int kSteps = 5;
  for (int row = 0; row < kSteps; ++row) {
    for (int column = 0; column < kSteps; ++column) {
      const Vec2 fraction = (Vec2(column, row) + 0.5f) / float{kSteps};
      const Ref<SceneObject> hit = TouchedAt(area.At(fraction));
      if (hit && hit->IsInside(object)) return true;
    }
  }
  return false;
}

// A thing in a finger's hold is where the finger took it, not where the screen puts it.
bool IsHeld(const Rect& bounds) {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return !touch.IsReleased() && bounds.Contains(Vec2(ScreenToWorld(touch.position)));
  });
}

}  // namespace

bool IsTouchable(const SceneObject& object) {
  return object.FindComponent<ClickHandler>() || object.FindComponent<DragHandler>() ||
         object.FindComponent<PressHandler>();
}

std::vector<std::string> ReachFaults() {
  const Rect view = VisibleWorld();
  std::vector<std::pair<Ref<SceneObject>, const char*>> keeps;
  std::vector<Ref<SceneObject>> touchables;
  World::Get().Visit([&](SceneObject& object) {
    if (!object.IsActiveInHierarchy() || !object.HasRect()) return;
    for (const Keep& keep : kKeeps) {
      if (object.Name() == keep.name) keeps.emplace_back(CoverOf(object), keep.fault);
    }
    if (IsTouchable(object) && TouchPoint(&object)) touchables.emplace_back(&object);
  });

  std::vector<std::string> faults;
  for (const Ref<SceneObject>& object : touchables) {
    // Whole, though the edge of the screen or a mask may cut it: a finger can bring it in.
    const Rect whole = object->rect().WorldBounds();
    const Rect bounds = whole.Intersection(view);
    if (bounds.IsEmpty()) continue;
    const Vec2 size = whole.Size() * kCanvasUnits;
    if (std::min(size.x, size.y) + kRounding < kFingertip) {
      faults.push_back(fmt::format("{}: {:.0f} x {:.0f}, smaller than a fingertip", PathOf(*object),
                                   size.x, size.y));
    }
    if (AreaOf(bounds) > kBackdropShare * AreaOf(view) || IsHeld(whole)) continue;
    for (const auto& [keep, fault] : keeps) {
      if (!keep) continue;
      if (object->IsInside(*keep) || keep->IsInside(*object)) continue;
      if (IsTouchableWithin(*object, bounds.Intersection(keep->rect().WorldBounds()))) {
        faults.push_back(fmt::format("{}: {}", PathOf(*object), fault));
      }
    }
  }
  return faults;
}

}  // namespace Playtest
