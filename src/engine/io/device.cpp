/*
 * Names device types, lets only web addresses through to the browser, and fakes app launches for
 * the simulated device.
 */
#include "engine/io/device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/web_address.h"

namespace Engine {

const char* ToString(DeviceType type) {
  switch (type) {
    case DeviceType::Handheld:
      return "Handheld";
    case DeviceType::Console:
      return "Console";
    case DeviceType::Desktop:
      return "Desktop";
    case DeviceType::Unknown:
      break;
  }
  return "Unknown";
}

// Implementations supply only OpenInBrowser, which is protected, so callers pass this check first.
void Device::OpenUrl(const std::string& url) {
  if (IsWebAddress(url)) {
    OpenInBrowser(url);
  } else {
    // The message leaves out the refused address.
    Log::Error("A link was not opened, as it is not an http or https address");
  }
}

SimulatedDevice::SimulatedDevice() {
  info.uniqueIdentifier = "simulated-device";
  info.operatingSystem = "Simulated";
}

bool SimulatedDevice::LaunchApp(const std::string& packageName) {
  // An app that is not installed leaves no trace in launchedApps.
  if (std::ranges::count(installedApps, packageName) == 0) return false;
  launchedApps.push_back(packageName);
  return true;
}

}  // namespace Engine
