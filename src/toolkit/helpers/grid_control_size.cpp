/*
 * Places the active children of its object in a grid through their anchors and sizes the object to
 * fit. Start pins the object to the top of its parent across the full width. The layout runs only
 * when ResetAllItems is called, so call it again after children are added, shown or hidden.
 */
#include "toolkit/helpers/grid_control_size.h"

#include "engine/core/rect_transform.h"
#include "engine/data/fields.h"

using namespace Engine;

void GridControlSize::Describe(Fields& fields) {
  fields.Required("numberOfItemInRow", numberOfItemInRow);
  fields.Optional("spaceOfRow", spaceOfRow);
  fields.Optional("topDistance", topDistance);
  fields.Optional("botDistance", botDistance);
  fields.Required("heightItem", heightItem);
  fields.Optional("isAlignmentCenter", isAlignmentCenter);
  fields.Optional("anchorsLeft", anchorsLeft);
  fields.Optional("anchorsSpace", anchorsSpace);
  fields.Optional("marginAnchor", marginAnchor);
  fields.Optional("widthItem", widthItem);
  fields.Optional("mainParent", mainParent);
  fields.Optional("isConstWidth", isConstWidth);
  fields.Optional("widthOfContent", widthOfContent);
  fields.Optional("realWidth", realWidth);
  fields.Action("ResetAllItems", [this] { ResetAllItems(); });
}

void GridControlSize::OnFieldsBound() {
  // ResetAllItems divides by this number, so zero has to be stopped here.
  if (numberOfItemInRow < 1) throw std::invalid_argument("expected at least one item in a row");
}

void GridControlSize::Start() {
  rect().SetAnchorMin({0, 1});
  rect().SetAnchorMax({1, 1});
}

void GridControlSize::ResetAllItems() {
  auto items = object().Children();
  std::erase_if(items, [](const auto& item) { return !item->IsActive(); });
  // With nothing shown the height falls to 0, while lastRow and anchorsLeftLastRow keep their
  // earlier values.
  if (items.empty()) return rect().SetSizeDelta({0, 0});

  const int last = static_cast<int>(items.size()) - 1;
  lastRow = last / numberOfItemInRow;
  // Half the span of the last row is taken off the middle. Five items, three to a row, with a step
  // of 0.3 give last 4, lastRow 1 and 0.5 - 0.3 * 1 / 2 = 0.35, so the two leftover items sit at
  // 0.35 and 0.65.
  anchorsLeftLastRow = 0.5f - anchorsSpace * static_cast<float>(last % numberOfItemInRow) / 2;
  const float rowStep = heightItem + spaceOfRow;
  const auto top = static_cast<float>(topDistance);
  rect().SetSizeDelta({0, top + rowStep * static_cast<float>(lastRow) + heightItem +
                              static_cast<float>(botDistance)});

  for (int order = 0; order <= last; ++order) {
    const int row = order / numberOfItemInRow;
    const float left = isAlignmentCenter && row == lastRow ? anchorsLeftLastRow : anchorsLeft;
    const Vec2 anchor{left + anchorsSpace * static_cast<float>(order % numberOfItemInRow), 1};
    RectTransform& item = items[order]->rect();
    item.SetAnchorMin(anchor);
    item.SetAnchorMax(anchor);
    // Half a height below the top of the item's row: with topDistance 10, heightItem 100 and
    // spaceOfRow 20 the second row gets -10 - 120 - 50 = -180.
    item.SetAnchoredPosition({0, -top - rowStep * static_cast<float>(row) - heightItem / 2});
  }
}
