/*
 * Binds the butterfly settings and checks them once bound, so that the rounds can use a special
 * butterfly's id as its index.
 */
#include "levels/level2/special_butterfly_so.h"

#include <stdexcept>

namespace Level2 {

void SpecialButterflySO::SpecialButterfly::Describe(Fields& fields) {
  fields.Required("id", id);
  fields.Required("butterfly", butterfly);
  fields.Required("butterflySkinName", butterflySkinName);
}

void SpecialButterflySO::NormalButterfly::Describe(Fields& fields) {
  fields.Required("butterflySkinName", butterflySkinName);
}

void SpecialButterflySO::Describe(Fields& fields) {
  fields.Required("specialButterflyList", specialButterflyList);
  fields.Optional("normalButterflyList", normalButterflyList);
}

void SpecialButterflySO::OnFieldsBound() {
  // A third round needs its wish and two decoys.
  if (specialButterflyList.size() < 3) {
    throw std::invalid_argument("At least three special butterflies are needed");
  }
  // Ids 0, 1, 2 pass, while 0, 2, 1 throws at place 1. Gaps and duplicates are refused by the same
  // test.
  for (int place = 0; place < std::ssize(specialButterflyList); ++place) {
    if (specialButterflyList[place].id != place) {
      throw std::invalid_argument(
          fmt::format("The butterfly at place {} must have id {}", place, place));
    }
  }
}

}  // namespace Level2
