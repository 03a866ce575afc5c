#include "levels/level1/components.h"

#include "engine/data/registry.h"

void Level1::RegisterComponents(Engine::Registry&) {}
