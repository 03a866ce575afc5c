#pragma once

#include <vector>

#include "toolkit/actionlib/pulsing_area.h"
#include "toolkit/uiextend/growing_scroll_item.h"

namespace ORU::UIExtend {

// A numbered red, green or blue item.
class ScrollInfinityDemoItem : public GrowingScrollItemOf<ScrollInfinityDemoItem> {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Setup(int order) override;
  std::vector<Ref<Image>> Pictures() const override { return {_image}; }
  void OnPointerClick() override;

 private:
  Ref<Image> _image;
  Ref<Text> _text;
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
    ActionLib::PulsingArea detection;
    int counter = 0;
  };

  Area& AreaOf(const ScrollInfinityDemoItem& item);
  void OnDragging(const ScrollInfinityDemoItem& item);
  void OnDropped(const ScrollInfinityDemoItem& item);

  Ref<Canvas> _canvas;
  std::vector<Ref<RectTransform>> _dropAreas;
  std::vector<Area> _areas;
};

}  // namespace ORU::UIExtend
