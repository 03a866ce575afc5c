#pragma once

#include "engine/core/rect_transform.h"

namespace ORU::Common {

// Pulls a panel's anchors in to the part of the screen that no notch hides, once, when it wakes.
class SafeArea : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  void Refresh();
  // In screen pixels.
  Engine::Rect GetSafeArea() const;
  void ApplySafeArea(const Engine::Rect& r);

  Engine::Ref<Engine::RectTransform> Panel;
  Engine::Rect LastSafeArea;
  bool applyTop = true;
  bool applyBot = true;
  bool applyRight = true;
  bool applyLeft = true;

 protected:
  void Awake() override;
};

}  // namespace ORU::Common

namespace Library {

class SafeArea : public ORU::Common::SafeArea {};

}  // namespace Library
