#include "levels/level2/components.h"

#include "engine/data/registry.h"

void Level2::RegisterComponents(Engine::Registry&) {}
