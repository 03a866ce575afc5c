#pragma once

#include <vector>

#include "engine/prelude.h"

namespace ORU::Tutorial {

// Starts a hint, which a click on the button stops.
class HintDemo : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("btn", btn); }

 protected:
  void Start() override;
  virtual void StartHint() = 0;

  Ref<Button> btn;
};

class TwoPointHintDemo : public HintDemo {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

 protected:
  std::vector<Ref<Transform>> pos;
};

// The hand taps on the button.
class Demo1 : public HintDemo {
  void StartHint() override;
};

// The hand follows the button, which goes to and fro between the two points.
class Demo2 : public TwoPointHintDemo {
  void StartHint() override;
  void MoveTo(int index);
};

// The hand slides from the first point to the second.
class Demo3 : public TwoPointHintDemo {
  void StartHint() override;
};

}  // namespace ORU::Tutorial
