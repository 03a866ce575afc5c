/*
 * Binds the net settings to their asset fields, all of them required, and looks nets up by id.
 */
#include "levels/level2/racket_so.h"

#include <algorithm>

namespace Level2 {

void RacketSO::Racket::Describe(Fields& fields) {
  fields.Required("id", id);
  fields.Required("racketPickSprite", racketPickSprite);
  fields.Required("racketPickedSprite", racketPickedSprite);
  fields.Required("frontRacket", frontRacket);
  fields.Required("brokenRacket", brokenRacket);
  fields.Required("frontBrokenRacket", frontBrokenRacket);
}

void RacketSO::Describe(Fields& fields) { fields.Required("racketList", racketList); }

// The pointer leads into racketList, so it holds only while that list is unchanged. Of two equal
// ids the first wins.
const RacketSO::Racket* RacketSO::Find(int id) const {
  const auto racket = std::ranges::find(racketList, id, &Racket::id);
  return racket != racketList.end() ? &*racket : nullptr;
}

}  // namespace Level2
