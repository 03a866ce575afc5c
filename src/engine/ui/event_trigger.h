/*
 * Routes pointer events to listeners that are kept in a list of typed entries. Each handler
 * override adds the matching type to its event and passes both to `Raise`, which goes through the
 * list and raises the entries of that type.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
};

// Takes every kind of pointer event on its object and passes each to the entries of that type.
class EventTrigger : public Component,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public DropHandler,
                     public HoverHandler {
 public:
  struct Entry {
    EventTriggerType type;
    Event<const PointerEvent&> listeners;
  };

  // Filled from outside. An event whose type has no entry here still arrives at this component but
  // has no effect.
  std::vector<Entry> entries;

 private:
  using enum EventTriggerType;

  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEnter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerExit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerClick, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(EndDrag, event); }
  void OnDrop(const PointerEvent& event) override { Raise(Drop, event); }

  // Entries are raised in list order, and several may share a type: with Drag, Drop, Drag in the
  // list, a drag raises the first and the third.
  void Raise(EventTriggerType type, const PointerEvent& event) {
    // By index: a listener may add entries.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].type == type) entries[i].listeners.Raise(event);
    }
  }
};

}  // namespace Engine
