#include "shell/kit/tent_so.h"

#include <algorithm>
#include <stdexcept>

void TentSO::Tent::Describe(Fields& fields) {
  fields.Required("tentIndex", tentIndex);
  fields.Required("closeTentSpriteList", closeTentSpriteList);
  fields.Required("openTentSpriteList", openTentSpriteList);
  fields.Required("tentTemplate", tentTemplate);
}

void TentSO::Describe(Fields& fields) { fields.Required("listTent", listTent); }

const TentSO::Tent& TentSO::Find(int tentIndex) const {
  const auto tent = std::ranges::find(listTent, tentIndex, &Tent::tentIndex);
  if (tent == listTent.end()) throw std::out_of_range(fmt::format("No tent {}", tentIndex));
  return *tent;
}
