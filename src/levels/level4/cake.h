#pragma once

#include <string>

#include "levels/level4/food_round.h"
#include "levels/level4/portion.h"

namespace Level4::Cake {

class Cake;

// A cake for each friend, which only its owner eats.
class FoodController : public Round<FoodController, Cake> {
 public:
  void Describe(Fields& fields) override { DescribePortions(fields, "_cakes"); }

 protected:
  void Start() override;
  // The last hungry friend whose own cake is free.
  std::optional<Hint> FindHint() const override;
};

class Cake : public Portion<FoodController> {
 public:
  void Describe(Fields& fields) override {
    Portion::Describe(fields);
    fields.Required("_characterName", _characterName);
  }

  // The owner's name in upper case.
  const std::string& CharacterName() const { return _characterName; }

 private:
  std::string _characterName;
};

}  // namespace Level4::Cake
