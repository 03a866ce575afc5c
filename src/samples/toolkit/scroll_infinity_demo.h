#pragma once

#include <vector>

#include "toolkit/actionlib/rect_detection.h"
#include "toolkit/uiextend/scroll_item_base.h"

namespace ORU::UIExtend {

// A numbered red, green or blue item.
class ScrollInfinityDemoItem : public ScrollItemBase {
 public:
  static inline StaticEvent<ScrollInfinityDemoItem&> OnPointerUpAfterDrag;
  static inline StaticEvent<ScrollInfinityDemoItem&> OnItemDragging;

  void Describe(Fields& fields) override;

 protected:
  void Setup(int order) override;
  void OnPointerDown() override;
  void OnStartDrag() override;
  void OnDrag() override { OnItemDragging.Raise(*this); }
  void OnPointerUp() override;
  void OnPointerClick() override;

 private:
  void Grow(float scale);

  Ref<Image> _image;
  Ref<Text> _text;
  bool _isDrag = false;
};

// Three coloured areas, each of which counts up when an item of its colour is dropped on it and
// down when one is dropped elsewhere.
class ScrollInfinityDemoManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

 protected:
  void Awake() override;

 private:
  struct Area {
    Ref<RectTransform> rect;
    ActionLib::RectDetection detection;
    int counter = 0;
  };

  Area& AreaOf(const ScrollInfinityDemoItem& item);
  void OnDragging(const ScrollInfinityDemoItem& item);
  void OnDropped(const ScrollInfinityDemoItem& item);
  void SetDragIn(const Area& area, bool isDragIn);

  Ref<Canvas> _canvas;
  std::vector<Ref<RectTransform>> _dropAreas;
  std::vector<Area> _areas;
  bool _isDragIn = false;
};

}  // namespace ORU::UIExtend
