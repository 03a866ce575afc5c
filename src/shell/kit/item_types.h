#pragma once

#include "engine/prelude.h"

// The kinds of draggable food, for ItemDrag::Init.
class ItemTypes : public Component {
 public:
  static constexpr char DONUT[] = "DONUT";
  static constexpr char CAKE[] = "CAKE";
  static constexpr char WATERMELON[] = "WATERMELON";
  static constexpr char MILK[] = "MILK";
  static constexpr char MILKBOX[] = "MILKBOX";
};
