#pragma once

#include "engine/data/registry.h"

namespace ORU::OnlineServices {

// Also has the first scene wake the analytics and push managers.
void RegisterComponents(Engine::Registry& registry);

}  // namespace ORU::OnlineServices
