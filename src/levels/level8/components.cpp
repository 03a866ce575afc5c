#include "levels/level8/components.h"

#include "engine/data/registry.h"

void Level8::RegisterComponents(Engine::Registry&) {}
