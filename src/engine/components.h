/*
 * Declares the one call that enters the engine's components in a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterComponents(Registry& registry);

}  // namespace Engine
