/*
 * Reads the list of level templates and finds one by its zero-based id.
 */
#include "shell/gameplay/level_catalog.h"

#include "engine/data/codecs.h"

void LevelCatalog::Describe(Fields& fields) { fields.Required("templates", templates); }

const Template* LevelCatalog::Find(int levelId) const {
  // The bounds are tested first, so the index is valid when the entry is checked.
  if (levelId < 0 || levelId >= std::ssize(templates) || !templates[levelId]) return nullptr;
  return &*templates[levelId];
}
