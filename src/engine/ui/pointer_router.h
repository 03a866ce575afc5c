/*
 * Keeps a gesture for each touch id between calls of Run, so that a press can be matched with its
 * later drag, click and release.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer_handlers.h"

namespace Engine {

struct Touch;

// Turns the touches of a frame into pointer events.
class PointerRouter {
 public:
  void Run();

 private:
  struct Gesture {
    PointerEvent event;
    Ref<SceneObject> pressed;
    // Null once a cancelled touch or another object's drag has ruled out the click.
    Ref<SceneObject> clickable;
    std::vector<Ref<SceneObject>> hovered;
    // Stays set from the crossing of the drag threshold onwards.
    bool dragging = false;
  };

  static void Follow(Gesture& gesture, const Touch& touch);
  static void Hover(Gesture& gesture, Ref<SceneObject> hit);
  static void Press(Gesture& gesture, Ref<SceneObject> hit);
  static void Move(Gesture& gesture);
  static void Release(Gesture& gesture, Ref<SceneObject> hit);

  std::map<int, Gesture> _gestures;
};

}  // namespace Engine
