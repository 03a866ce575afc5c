#include "levels/level3/components.h"

#include "engine/data/registry.h"

void Level3::RegisterComponents(Engine::Registry&) {}
