#pragma once

#include "levels/level4/food_round.h"
#include "levels/level4/portion.h"

namespace Level4::Donut {

class Donut;

// Three donuts, any of which any friend eats.
class FoodController : public Round<FoodController, Donut> {
 public:
  void Describe(Fields& fields) override { DescribePortions(fields, "_donuts"); }

 protected:
  void Start() override;
};

class Donut : public Portion<FoodController> {};

}  // namespace Level4::Donut
