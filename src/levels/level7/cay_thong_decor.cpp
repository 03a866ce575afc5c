/*
 * Adds an optional index and a required image to the base item's fields.
 */
#include "levels/level7/cay_thong_decor.h"

namespace Level7 {

void CayThongDecor::Describe(Fields& fields) {
  ScrollItemBase::Describe(fields);
  fields.Optional("_index", _index);
  fields.Required("image", image);
}

}  // namespace Level7
