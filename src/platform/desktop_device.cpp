#include "platform/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <random>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace Platform {
namespace {

constexpr std::size_t kIdentifierLength = 32;
constexpr auto kNetworkCheckInterval = std::chrono::seconds(1);

// Drawn at random and kept with the player's files, so that it tells nothing about the machine.
std::string LoadOrMakeIdentifier(const std::filesystem::path& file) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device entropy;
  std::string identifier(kIdentifierLength, '0');
  for (char& digit : identifier) digit = kDigits[entropy() % kDigits.size()];
  try {
    const auto stored = Engine::Files::Read(file);
    if (stored && stored->size() == kIdentifierLength) return std::string(Engine::AsText(*stored));
    Engine::Files::WriteAtomically(file, Engine::AsBytes(identifier));
  } catch (const Engine::IoError& error) {
    Engine::Log::Warning(error.what());
  }
  return identifier;
}

std::string DescribeSystem() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // unknown: let the requests find out
  bool found = false;
  for (const ifaddrs* entry = first; entry != nullptr && !found; entry = entry->ifa_next) {
    const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    found = (family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(first);
  return found;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& persistentFolder) {
  _info.uniqueIdentifier = LoadOrMakeIdentifier(persistentFolder / "device_id");
  _info.operatingSystem = DescribeSystem();
}

Engine::NetworkReachability DesktopDevice::Reachability() {
  // Whoever waits for the network asks every frame.
  const auto now = std::chrono::steady_clock::now();
  if (now >= _nextNetworkCheck) {
    _hasNetwork = HasNetworkInterface();
    _nextNetworkCheck = now + kNetworkCheckInterval;
  }
  return _hasNetwork ? Engine::NetworkReachability::ViaLocalAreaNetwork
                     : Engine::NetworkReachability::NotReachable;
}

void DesktopDevice::OpenInBrowser(const std::string& url) {
  // SDL hands the address to xdg-open as one argument; no shell reads it as a command.
  if (SDL_OpenURL(url.c_str()) != 0) {
    Engine::Log::Warning("Cannot open the browser: {}", SDL_GetError());
  }
}

}  // namespace Platform
