/*
 * Opens the hook step and gives it the skin chosen in the step before.
 */
#include "levels/level5/third_tent/third_tent_controller.h"

#include "levels/level5/third_tent/hook_step.h"

namespace Level5::ThirdTent {

void ThirdTentController::ShowThirdStep(int chosenSkinId) {
  if (!ShowStep(2)) return;
  // The id must arrive before Step2Controller::Start, which dresses the dome with it.
  StepPanel(2)->GetComponent<Step2::Step2Controller>()->SetChosenSkinId(chosenSkinId);
}

}  // namespace Level5::ThirdTent
