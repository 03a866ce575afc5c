/*
 * Matches numbered items with coloured areas: an item's order modulo three picks both its colour
 * and its area. The item type raises shared events during a drag and at its end, so the manager
 * subscribes once, in Awake, for all items. It passes a drag to the matching area's detection and
 * changes that area's counter on a drop.
 */
#include "samples/toolkit/scroll_infinity_demo.h"

#include "toolkit/common/motion_manager.h"

namespace ORU::UIExtend {
namespace {

using Common::MotionManager;

constexpr Color kColors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
constexpr float kAreaPulseScale = 1.3f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkTime = 0.15f;

}  // namespace

void ScrollInfinityDemoItem::Describe(Fields& fields) {
  ScrollItemBase::Describe(fields);
  fields.Required("image", _image);
  fields.Required("text", _text);
}

void ScrollInfinityDemoItem::Setup(int order) {
  // Orders start at 0 and labels at 1: order 4 gives 4 % 3 = 1, green, with the label 5.
  _image->SetColor(kColors[order % std::size(kColors)]);
  _text->SetText(std::to_string(order + 1));
}

void ScrollInfinityDemoItem::OnPointerClick() {
  // Stops what is left of an earlier click's blink, so that two tweens do not fight over the
  // alpha.
  Tweens::Kill(_image);
  MotionManager::Instance()
      .TweenChangeAlphaImage(_image, 1.0f, kBlinkAlpha, kBlinkTime)
      .OnComplete(this, [this] { Fade(_image, 1, kBlinkTime); });
}

void ScrollInfinityDemoManager::Describe(Fields& fields) {
  fields.Required("canvas", _canvas);
  fields.Required("dropAreas", _dropAreas);
}

void ScrollInfinityDemoManager::OnFieldsBound() {
  // Awake indexes kColors by area and AreaOf divides by the number of areas, so both rely on one
  // area for each colour.
  if (_dropAreas.size() != std::size(kColors)) throw std::invalid_argument("expected 3 dropAreas");
}

void ScrollInfinityDemoManager::Awake() {
  for (const auto& rect : _dropAreas) {
    // The size is the index of the area about to be added: 0, 1, then 2.
    rect->GetComponent<Image>()->SetColor(kColors[_areas.size()]);
    _areas.push_back({rect, {rect, _canvas->transform().LocalScale().x, kAreaPulseScale}});
  }
  ScrollInfinityDemoItem::OnPointerUpAfterDrag.Set(this, &ScrollInfinityDemoManager::OnDropped);
  ScrollInfinityDemoItem::OnItemDragging.Set(this, &ScrollInfinityDemoManager::OnDragging);
}

ScrollInfinityDemoManager::Area& ScrollInfinityDemoManager::AreaOf(
    const ScrollInfinityDemoItem& item) {
  // Uses the same remainder as the item's colour. The list does not change after Awake, so the
  // returned reference stays valid.
  return _areas[item.Order() % _areas.size()];
}

void ScrollInfinityDemoManager::OnDragging(const ScrollInfinityDemoItem& item) {
  AreaOf(item).detection.Hover(item);
}

void ScrollInfinityDemoManager::OnDropped(const ScrollInfinityDemoItem& item) {
  Area& area = AreaOf(item);
  // Only the area of the item's own colour is asked, so a drop on another area also counts down.
  // The counter may go below zero: a first miss shows -1.
  area.counter += area.detection.CheckIn(item) ? 1 : -1;
  area.rect->object().GetComponentInChildren<Text>()->SetText(std::to_string(area.counter));
  area.detection.Rest();
}

}  // namespace ORU::UIExtend
