/*
 * Puts the camping level's component types into the engine's registry through one function, the
 * shared ones first and then tent by tent and step by step. A new component class for this level
 * needs its own entry here to join them.
 */
#include "levels/level5/components.h"

#include "engine/data/registry.h"
#include "levels/level5/character.h"
#include "levels/level5/first_tent/first_tent_controller.h"
#include "levels/level5/first_tent/peg_step.h"
#include "levels/level5/first_tent/rope_step.h"
#include "levels/level5/level5_controller.h"
#include "levels/level5/second_tent/second_tent_controller.h"
#include "levels/level5/second_tent/tape_step.h"
#include "levels/level5/second_tent/wood_step.h"
#include "levels/level5/skin_pickers.h"
#include "levels/level5/tent.h"
#include "levels/level5/third_tent/hook_step.h"
#include "levels/level5/third_tent/pump_step.h"
#include "levels/level5/third_tent/third_tent_controller.h"

void Level5::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level5_Controller, Character, Tent>();

  // Names such as Step0Controller recur in all three tent namespaces as separate types, so the
  // full qualification decides which one is registered.
  registry.Add<FirstTent::FirstTentController>();
  registry.Add<FirstTent::Step0::Step0Controller, FirstTent::Step0::Hang, FirstTent::Step0::Rope>();
  registry.Add<FirstTent::Step1::Step1Controller, FirstTent::Step1::Step>();
  registry.Add<FirstTent::Step2::Step2Controller, FirstTent::Step2::TentSkin>();

  registry.Add<SecondTent::SecondTentController>();
  registry.Add<SecondTent::Step0::Step0Controller, SecondTent::Step0::Wood,
               SecondTent::Step0::WoodDrop>();
  registry.Add<SecondTent::Step1::Step1Controller, SecondTent::Step1::Tape>();
  registry.Add<SecondTent::Step2::Step2Controller, SecondTent::Step2::TentSkin>();

  registry.Add<ThirdTent::ThirdTentController>();
  registry.Add<ThirdTent::Step0::Step0Controller, ThirdTent::Step0::Pump>();
  // The third tent keeps its TentSkin in Step1, while the first two tents keep theirs in Step2.
  registry.Add<ThirdTent::Step1::Step1Controller, ThirdTent::Step1::TentSkin>();
  registry.Add<ThirdTent::Step2::Step2Controller, ThirdTent::Step2::TentSide,
               ThirdTent::Step2::Hang, ThirdTent::Step2::Nail, ThirdTent::Step2::Rope>();
}
