#pragma once

namespace Engine {
class Registry;
}

namespace Level2 {

// Lists the level's components and settings, so that its scenes and templates can name them.
void RegisterComponents(Engine::Registry& registry);

}  // namespace Level2
