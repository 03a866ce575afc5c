#pragma once

// Starts the level select's birds and voices. The voices end with the scene; the birds sing on
// through the level, until the intro scene next wakes and clears all tweens.
void StartMenuAmbience();
