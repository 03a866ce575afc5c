#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

// Lays the children of a scroll view's content out in an evenly spaced row, from the left, or
// column, from the bottom. All are taken to have the size of the first.
class ScrollContent : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  // The content's size without its margins.
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  float ChildWidth() const { return _childSize.x; }
  float ChildHeight() const { return _childSize.y; }
  float ItemSpacing() const { return _itemSpacing; }
  float HorizontalMargin() const { return _margin.x; }
  float VerticalMargin() const { return _margin.y; }
  bool Horizontal() const { return !_vertical; }
  bool Vertical() const { return _vertical; }

 protected:
  void Start() override;

 private:
  Engine::Vec2 _size;
  Engine::Vec2 _childSize;
  Engine::Vec2 _margin;
  float _itemSpacing = 0;
  bool _vertical = false;
};
