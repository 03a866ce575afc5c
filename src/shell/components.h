/*
 * Declares the function that registers the shell's components with the engine.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Shell {

void RegisterComponents(Engine::Registry& registry);

}  // namespace Shell
