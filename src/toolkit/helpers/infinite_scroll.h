#pragma once

#include "engine/ui/scroll_rect.h"
#include "toolkit/helpers/scroll_content.h"

// Makes the scroll view on its object endless: the leading child goes to the far end once it is
// out of sight. The children stay evenly spaced when their spacing is a quarter of their size.
class InfiniteScroll : public Engine::Component,
                       public Engine::DragHandler,
                       public Engine::ScrollHandler {
 public:
  void Describe(Engine::Fields& fields) override;

  // To be bound to the scroll view's `onValueChanged`. Moves one child at most.
  void OnViewScroll();

 protected:
  void Start() override;

 private:
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnScroll(const Engine::PointerEvent& event) override;
  int Axis() const { return _scrollContent->Vertical() ? 1 : 0; }

  Engine::Ref<ScrollContent> _scrollContent;
  // In canvas units.
  float _outOfBoundsThreshold = 0;

  Engine::Vec2 _lastDragPosition;
  // The last movement went up or to the right.
  bool _positiveDrag = false;
};
