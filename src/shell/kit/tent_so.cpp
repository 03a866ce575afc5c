/*
 * Checks the tent settings when they are bound, and afterwards finds a tent's record by its index.
 * Both go by tentIndex and not by place in the list, so the records may stand in any order.
 */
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

void TentSO::OnFieldsBound() const {
  constexpr int kTents = 3;
  for (int tentIndex = 0; tentIndex < kTents; ++tentIndex) {
    // Among records with the same index only the first is checked, which is also the one that Find
    // returns.
    const auto tent = std::ranges::find(listTent, tentIndex, &Tent::tentIndex);
    if (tent == listTent.end()) {
      throw std::invalid_argument(fmt::format("expected a record of tent {}", tentIndex));
    }
    // Extra open pictures are accepted: 3 closed and 4 open pass, 4 closed and 3 open do not.
    if (tent->openTentSpriteList.size() < tent->closeTentSpriteList.size()) {
      throw std::invalid_argument(
          fmt::format("expected an open picture of tent {} for each closed one", tentIndex));
    }
  }
}

const TentSO::Tent& TentSO::Find(int tentIndex) const {
  const auto tent = std::ranges::find(listTent, tentIndex, &Tent::tentIndex);
  if (tent == listTent.end()) throw std::out_of_range(fmt::format("No tent {}", tentIndex));
  // Refers into listTent, so it holds only while that list is unchanged.
  return *tent;
}
