#pragma once

namespace Engine {
class Registry;
}

namespace Samples {

// The demonstrations, which the scenes under assets/samples use. The child's game has none of them.
void RegisterComponents(Engine::Registry& registry);

}  // namespace Samples
