#pragma once

namespace Engine {

// Builds every scene and template without waking it, runs the registered checks, and logs an
// error for each fault and for each data file that nothing reads.
void CheckAssets();

}  // namespace Engine
