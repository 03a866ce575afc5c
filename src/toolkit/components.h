/*
 * Declares the call that enters the toolkit's types in a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace ORU {

void RegisterComponents(Engine::Registry& registry);

}  // namespace ORU
