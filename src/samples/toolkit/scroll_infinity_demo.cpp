#include "samples/toolkit/scroll_infinity_demo.h"

#include "toolkit/common/motion_manager.h"

namespace ORU::UIExtend {
namespace {

using Common::MotionManager;

constexpr Color kColors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
constexpr float kPressedScale = 1.2f;
constexpr float kDraggedScale = 1.5f;
constexpr float kAreaPulseScale = 1.3f;
constexpr float kScaleTime = 0.3f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkTime = 0.15f;

}  // namespace

void ScrollInfinityDemoItem::Describe(Fields& fields) {
  ScrollItemBase::Describe(fields);
  fields.Required("image", _image);
  fields.Required("text", _text);
}

void ScrollInfinityDemoItem::Setup(int order) {
  _image->SetColor(kColors[order % std::size(kColors)]);
  _text->SetText(std::to_string(order + 1));
}

void ScrollInfinityDemoItem::OnPointerDown() { Grow(kPressedScale); }

void ScrollInfinityDemoItem::OnStartDrag() {
  Grow(kDraggedScale);
  _isDrag = true;
}

void ScrollInfinityDemoItem::OnPointerUp() {
  if (std::exchange(_isDrag, false)) OnPointerUpAfterDrag.Raise(*this);
  Tweens::Kill(_image->transform());
  _image->transform().SetLocalScale(1);
}

void ScrollInfinityDemoItem::OnPointerClick() {
  Tweens::Kill(_image);
  MotionManager::Instance()
      .TweenChangeAlphaImage(_image, 1.0f, kBlinkAlpha, kBlinkTime)
      .OnComplete(this, [this] { Fade(_image, 1, kBlinkTime); });
}

void ScrollInfinityDemoItem::Grow(float scale) {
  Tweens::Kill(_image->transform());
  MotionManager::Instance().TweenScaleTime(_image, Vec3(scale), kScaleTime).SetEase(Ease::OutBack);
}

void ScrollInfinityDemoManager::Describe(Fields& fields) {
  fields.Required("canvas", _canvas);
  fields.Required("dropAreas", _dropAreas);
}

void ScrollInfinityDemoManager::OnFieldsBound() {
  if (_dropAreas.size() != std::size(kColors)) throw std::invalid_argument("expected 3 dropAreas");
}

void ScrollInfinityDemoManager::Awake() {
  for (const auto& rect : _dropAreas) {
    rect->GetComponent<Image>()->SetColor(kColors[_areas.size()]);
    _areas.push_back({rect, {rect, _canvas->transform().LocalScale().x}});
  }
  ScrollInfinityDemoItem::OnPointerUpAfterDrag.Set(this, &ScrollInfinityDemoManager::OnDropped);
  ScrollInfinityDemoItem::OnItemDragging.Set(this, &ScrollInfinityDemoManager::OnDragging);
}

ScrollInfinityDemoManager::Area& ScrollInfinityDemoManager::AreaOf(
    const ScrollInfinityDemoItem& item) {
  return _areas[item.Order() % _areas.size()];
}

void ScrollInfinityDemoManager::OnDragging(const ScrollInfinityDemoItem& item) {
  const Area& area = AreaOf(item);
  SetDragIn(area, area.detection.CheckIn(item));
}

void ScrollInfinityDemoManager::OnDropped(const ScrollInfinityDemoItem& item) {
  Area& area = AreaOf(item);
  area.counter += area.detection.CheckIn(item) ? 1 : -1;
  area.rect->object().GetComponentInChildren<Text>()->SetText(std::to_string(area.counter));
  SetDragIn(area, false);
}

void ScrollInfinityDemoManager::SetDragIn(const Area& area, bool isDragIn) {
  if (std::exchange(_isDragIn, isDragIn) == isDragIn) return;
  Tweens::Kill(area.rect);
  area.rect->SetLocalScale(1);
  if (!isDragIn) return;
  MotionManager::Instance()
      .TweenScaleTime(area.rect, Vec3(kAreaPulseScale), kScaleTime)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace ORU::UIExtend
