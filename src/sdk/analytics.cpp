/*
 * Turns a dependency status into text; a value outside the enum falls through to the last return
 * and reads as "UnavailableOther".
 */
#include "sdk/analytics.h"

namespace Sdk {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableNeedsUpdate:
      return "UnavailableNeedsUpdate";
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

}  // namespace Sdk
