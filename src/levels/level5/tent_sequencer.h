#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level5 {

// Shows a tent's building steps one after another. The first sequencer to wake keeps the slot of
// its class; a later copy destroys itself. `Self` has the events `onChangeToStepTwo` and
// `onChangeToStepThree`, raised when a step is done; the third tent's carries the chosen skin to
// its own `ShowThirdStep`.
template <class Self>
class TentSequencer : public Component {
 public:
  static inline Ref<Self> Ins;

  void Describe(Fields& fields) override { fields.Required("_stepList", _stepList); }

 protected:
  // The first tent keeps earlier steps on screen under the later ones; the others show one alone.
  enum class Stacking { KeepEarlier, OneAlone };

  explicit TentSequencer(Stacking stacking) : _stacking(stacking) {}

  void Awake() override { TakeSlot(Ins); }

  void Start() override {
    if (Ins.Get() == this) Init();
  }

  void ShowFirstStep() { ShowStep(0); }
  void ShowSecondStep() { ShowStep(1); }
  void ShowThirdStep() { ShowStep(2); }

  // False when the step is missing or showing already.
  bool ShowStep(int index) {
    if (index < 0 || index >= std::ssize(_stepList)) return false;
    const Ref<SceneObject> step = _stepList[index];
    if (!step || step->IsActiveInHierarchy()) return false;
    if (_stacking == Stacking::OneAlone) {
      for (const auto& other : _stepList) {
        if (other) other->Hide();
      }
    }
    step->Show();
    return true;
  }

  Ref<SceneObject> StepPanel(int index) const { return _stepList.at(index); }

 private:
  void Init() {
    Self& self = static_cast<Self&>(*this);
    self.onChangeToStepTwo.Add(&self, &Self::ShowSecondStep);
    self.onChangeToStepThree.Add(&self, &Self::ShowThirdStep);
    for (const auto& step : _stepList) {
      if (step) step->Hide();
    }
    ShowFirstStep();
  }

  std::vector<Ref<SceneObject>> _stepList;
  Stacking _stacking;
};

}  // namespace Level5
