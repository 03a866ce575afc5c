#include "levels/level6/components.h"

#include "engine/data/registry.h"

void Level6::RegisterComponents(Engine::Registry&) {}
