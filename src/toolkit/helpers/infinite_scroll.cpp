/*
 * Keeps a scroll view going without end by carrying the leading child to the other end. Drag and
 * wheel events only record the direction in _positiveDrag; OnViewScroll reads it, picks the
 * leading child and moves it once it is far enough out. Axis, sizes and spacing come from the
 * ScrollContent.
 */
#include "toolkit/helpers/infinite_scroll.h"

using namespace Engine;

void InfiniteScroll::Describe(Fields& fields) {
  fields.Required("scrollContent", _scrollContent);
  fields.Optional("outOfBoundsThreshold", _outOfBoundsThreshold);
  fields.Action("OnViewScroll", [this] { OnViewScroll(); });
}

void InfiniteScroll::Start() {
  ScrollRect& scrollRect = *GetComponent<ScrollRect>();
  scrollRect.vertical = _scrollContent->Vertical();
  scrollRect.horizontal = _scrollContent->Horizontal();
  scrollRect.movementType = ScrollRect::MovementType::Unrestricted;
}

void InfiniteScroll::OnBeginDrag(const PointerEvent& event) { _lastDragPosition = event.position; }

void InfiniteScroll::OnDrag(const PointerEvent& event) {
  _positiveDrag = event.position[Axis()] > _lastDragPosition[Axis()];
  _lastDragPosition = event.position;
}

void InfiniteScroll::OnScroll(const PointerEvent& event) {
  // The wheel's y serves both axes, with its sign turned round for a horizontal row.
  _positiveDrag = _scrollContent->Vertical() ? event.scrollDelta.y > 0 : event.scrollDelta.y < 0;
}

void InfiniteScroll::OnViewScroll() {
  const ScrollContent& content = *_scrollContent;
  const int last = content.object().ChildCount() - 1;
  const int endIndex = _positiveDrag ? 0 : last;
  // Children run from the left or the bottom, so a positive movement has the last child in front
  // and child 0 at the far end; a negative one swaps them.
  SceneObject& leading = *content.object().Child(last - endIndex);

  const int axis = Axis();
  const float sign = _positiveDrag ? 1 : -1;
  const float viewSize = Vec2(content.Width(), content.Height())[axis];
  const float childSize = Vec2(content.ChildWidth(), content.ChildHeight())[axis];
  const float ahead = sign * transform().InverseTransformPoint(PositionOf(leading))[axis];
  // Tests the child's rear edge: with a view of 400, a child of 100 and a threshold of 20 it moves
  // once its centre is more than 270 from the middle.
  if (ahead - childSize / 2 <= viewSize / 2 + _outOfBoundsThreshold) return;

  // One step beyond the end child, the layout's own step. (A step of 1.5 children less the
  // spacing would leave gaps or overlaps whenever the spacing is not a quarter of a child.)
  Vec2 position = content.object().Child(endIndex)->transform().LocalPosition();
  position[axis] -= sign * (childSize + content.ItemSpacing());
  leading.transform().SetLocalPosition({position, 0});
  // Sibling order must follow position, since the next call finds both end children by index.
  leading.SetSiblingIndex(endIndex);
}
