#include "levels/level4/components.h"

#include "engine/data/registry.h"

void Level4::RegisterComponents(Engine::Registry&) {}
