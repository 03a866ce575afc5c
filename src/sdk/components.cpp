/*
 * Adds LocalAdCard to the given registry, the one component registered here.
 */
#include "sdk/components.h"

#include "sdk/local_ad_card.h"

namespace Sdk {

void RegisterComponents(Engine::Registry& registry) { registry.Add<LocalAdCard>(); }

}  // namespace Sdk
