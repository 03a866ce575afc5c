#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Playtest {

// Whether the object itself takes a tap, a press or a drag.
bool IsTouchable(const SceneObject& object);

// What a small finger cannot use on the screen as it is now: each thing to touch that is
// narrower than a fingertip, or that lies under the star counter, the advert banner or the
// back button, unless a finger holds it there. One line each, naming the thing and the fault.
std::vector<std::string> ReachFaults();

}  // namespace Playtest
