#pragma once

#include <vector>

#include "engine/prelude.h"

// The camping level's tents and their skins; a settings asset.
struct TentSO {
  struct Tent {
    void Describe(Fields& fields);

    int tentIndex = 0;
    // One picture for each skin.
    std::vector<Sprite> closeTentSpriteList;
    std::vector<Sprite> openTentSpriteList;
    Template tentTemplate;
  };

  void Describe(Fields& fields);
  // Each of the three tents needs a record, with an open picture for every closed one.
  void OnFieldsBound() const;

  // The first record with that index; throws when there is none.
  const Tent& Find(int tentIndex) const;

  std::vector<Tent> listTent;
};
