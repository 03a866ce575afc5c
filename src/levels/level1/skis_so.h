#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level1 {

// The skis' pictures; a settings asset.
struct SkisSO {
  void Describe(Fields& fields);

  // As worn, by skis id.
  std::vector<Sprite> skisList;
  // The picker buttons' faces, by the button's place in the list.
  std::vector<Sprite> skisOnShopList;
};

}  // namespace Level1
