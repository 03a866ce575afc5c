/*
 * Declares the call that adds this namespace's components to a registry.
 */
#pragma once

#include "engine/data/registry.h"

namespace Sdk {

void RegisterComponents(Engine::Registry& registry);

}  // namespace Sdk
