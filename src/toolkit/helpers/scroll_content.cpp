/*
 * Spaces the children evenly along one axis, once, in Start. The getters return the sizes measured
 * there, so they are to be read after it, and there must be at least one child.
 */
#include "toolkit/helpers/scroll_content.h"

#include "engine/core/rect_transform.h"
#include "engine/data/fields.h"

using namespace Engine;

void ScrollContent::Describe(Fields& fields) {
  fields.Optional("itemSpacing", _itemSpacing);
  fields.Optional("horizontalMargin", _margin.x);
  fields.Optional("verticalMargin", _margin.y);
  fields.Optional("vertical", _vertical);
}

void ScrollContent::Start() {
  _size = rect().Size() - 2.0f * _margin;
  _childSize = object().Child(0)->rect().Size();

  const int axis = _vertical ? 1 : 0;
  // Puts the first child's edge at the start of the area: for a size of 400, children of 100 and a
  // spacing of 10 the centres are -150, -40 and 70.
  float along = (_childSize[axis] - _size[axis]) / 2;
  for (const auto& child : object().Children()) {
    Vec2 position = child->transform().LocalPosition();
    position[axis] = along;
    child->transform().SetLocalPosition({position, 0});
    along += _childSize[axis] + _itemSpacing;
  }
}
