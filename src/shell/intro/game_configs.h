#pragma once

#include "engine/core/per_run.h"

// What the menus remember from one visit to the next, until the game is closed.
struct GameConfigs {
  static GameConfigs& Get() { return Engine::PerRun<GameConfigs>(); }

  // A level has been chosen, so the intro scene opens on the level select.
  bool isLoadedGameplay = false;
  // Where the row of tiles stood then.
  float levelRowX = 0;
};
