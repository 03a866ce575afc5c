#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class RuntimePlatform { Linux, Android, IPhone, WindowsEditor };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

const char* ToString(DeviceType type);

// Pixels along each edge of the screen that a notch or a rounded corner may hide.
struct SafeAreaInsets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

struct DeviceInfo {
  bool IsEditor() const { return platform == RuntimePlatform::WindowsEditor; }

  std::string uniqueIdentifier;
  std::string operatingSystem;
  DeviceType type = DeviceType::Desktop;
  RuntimePlatform platform = RuntimePlatform::Linux;
  SafeAreaInsets safeAreaInsets;
};

// Port: the machine that the game runs on. A service.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() = 0;
  // What the system reports; nothing is sent to find out.
  virtual NetworkReachability Reachability() = 0;
  // Brings up an installed app. False when there is none of that name.
  virtual bool LaunchApp(const std::string& packageName) = 0;
  // Opens the browser. Anything but an http or https address is refused, with a logged error.
  void OpenUrl(const std::string& url);

 protected:
  virtual void OpenInBrowser(const std::string& url) = 0;
};

// For tests and tools: is whatever it is told to be, and only notes what it is asked to open.
class SimulatedDevice : public Device {
 public:
  SimulatedDevice();

  const DeviceInfo& Info() override { return info; }
  NetworkReachability Reachability() override { return reachability; }
  bool LaunchApp(const std::string& packageName) override;

  DeviceInfo info;
  NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
  std::vector<std::string> installedApps;
  std::vector<std::string> launchedApps;
  std::vector<std::string> openedUrls;

 protected:
  void OpenInBrowser(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace Engine
