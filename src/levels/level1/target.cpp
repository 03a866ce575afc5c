/*
 * Remembers where an obstacle's fruit sit and, when the obstacle is recycled, puts them back,
 * shows those already taken and draws new pictures for fruit and water.
 */
#include "levels/level1/target.h"

#include "levels/level1/level1_controller.h"

namespace ParticleRunning {

void Target::Describe(Fields& fields) {
  fields.Optional("_water", _water);
  fields.Optional("_fruitContainer", _fruitContainer);
}

void Target::GetDefaultFruitPos() {
  if (!_fruitContainer) return;
  // Cleared first, so that a repeated call does not append a second set and break the match by
  // index.
  _defaultFruitPos.clear();
  for (const auto& fruit : _fruitContainer->Children()) {
    _defaultFruitPos.push_back(fruit->transform().Position());
  }
}

void Target::ResetForces() {
  // The target goes back first: moving it after its fruit would carry them off their places.
  transform().SetPosition(_defaultPos);
  if (!_fruitContainer) return;
  const auto fruits = _fruitContainer->Children();
  // Stops at the shorter list, so fruit without a recorded place stay as they are.
  for (std::size_t i = 0; i < fruits.size() && i < _defaultFruitPos.size(); ++i) {
    fruits[i]->transform().SetPosition(_defaultFruitPos[i]);
    fruits[i]->Show();
  }
  RandomFruitImage();
}

void Target::RandomFruitImage() {
  if (!_fruitContainer || !_water) return;
  const Level1::FruitSO& pictures = Level1::Level1_Controller::Ins->FruitSO();
  for (const auto& fruit : _fruitContainer->Children()) {
    fruit->GetComponent<Image>()->SetSprite(Random::Pick(pictures.fruitList));
    _water->SetSprite(Random::Pick(pictures.waterList));
  }
}

}  // namespace ParticleRunning
