#pragma once

#include "toolkit/uiextend/growing_scroll_item.h"

namespace Level7 {

// A decoration on the strip. It grows under the finger and tells the drop manager where it is
// while it is pulled out and when it is let go.
class CayThongDecor : public ORU::UIExtend::GrowingScrollItemOf<CayThongDecor> {
 public:
  void Describe(Fields& fields) override;

  int Index() const { return _index; }
  Ref<Engine::Image> Image() const { return image; }

 protected:
  void Setup(int) override {}
  std::vector<Ref<Engine::Image>> Pictures() const override { return {image}; }

 private:
  int _index = 0;
  Ref<Engine::Image> image;
};

}  // namespace Level7
