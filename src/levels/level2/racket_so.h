#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level2 {

// The nets of the picker, in the order of its buttons; a settings asset.
struct RacketSO {
  struct Racket {
    void Describe(Fields& fields);

    int id = 0;
    // On its picker button.
    Sprite racketPickSprite;
    // The chosen net: the picker's preview, the resting net, the tutorial's and the swinging one.
    Sprite racketPickedSprite;
    // Drawn over a creature in the hoop.
    Sprite frontRacket;
    Sprite brokenRacket;
    Sprite frontBrokenRacket;
  };

  void Describe(Fields& fields);

  // The entry with that id, or null.
  const Racket* Find(int id) const;

  std::vector<Racket> racketList;
};

}  // namespace Level2
