/*
 * Turns the exception being handled into an error in the log, whatever its type.
 */
#include "engine/core/callback.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Engine {

void LogCurrentException(const Object* culprit) {
  const std::string where = culprit ? TypeName(typeid(*culprit)) + ": " : "";
  try {
    // Throwing again brings back the type; with no exception being handled this would end the
    // program.
    throw;
  } catch (const std::exception& error) {
    Log::Error(where + error.what());
  } catch (...) {
    Log::Error(where + "Unknown exception");
  }
}

}  // namespace Engine
