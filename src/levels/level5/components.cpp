#include "levels/level5/components.h"

#include "engine/data/registry.h"

void Level5::RegisterComponents(Engine::Registry&) {}
