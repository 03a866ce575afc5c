#include "levels/level7/components.h"

#include "engine/data/registry.h"

void Level7::RegisterComponents(Engine::Registry&) {}
