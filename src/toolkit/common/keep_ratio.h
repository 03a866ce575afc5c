#pragma once

#include <string_view>
#include <vector>

#include "engine/core/rect_transform.h"

namespace ORU::Common {

// Sizes its rectangle against a reference rectangle so that content keeps its aspect ratio.
class KeepRatio : public Engine::Component {
 public:
  // `FullSample` covers the reference and `FullObject` fits inside it.
  enum class Mode { FullSample, FullObject, FullWidth, FullHeight };
  friend std::vector<std::string_view> EnumNames(Mode) {
    return {"FullSample", "FullObject", "FullWidth", "FullHeight"};
  }

  void Describe(Engine::Fields& fields) override;
  void Init() {}
  // Leaves the size alone while the content has none.
  void Resize();
  Engine::RectTransform& RectTrans() const { return rect(); }

  Engine::Ref<Engine::RectTransform> SampleRect;
  Mode Mode1 = Mode::FullSample;
  // The content's native width and height.
  Engine::Vec2 Size;
  bool PlayAwake = true;

 protected:
  void Start() override;

 private:
  bool MatchesWidth(Engine::Vec2 sample) const;
};

}  // namespace ORU::Common
