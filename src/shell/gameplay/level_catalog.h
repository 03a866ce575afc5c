#pragma once

#include <optional>
#include <vector>

#include "engine/prelude.h"

// The levels' templates, in order. The level select and the gameplay scene share this list.
struct LevelCatalog {
  static constexpr char kResourceName[] = "Levels";

  void Describe(Fields& fields);

  // Null for a level that is not built. `levelId` is the level's number less one.
  const Template* Find(int levelId) const;

  std::vector<std::optional<Template>> templates;
};
