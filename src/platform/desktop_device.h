#pragma once

#include <chrono>
#include <filesystem>

#include "engine/io/device.h"

namespace Platform {

// A Linux desktop: no notch, and no apps to launch by package name.
class DesktopDevice : public Engine::Device {
 public:
  explicit DesktopDevice(const std::filesystem::path& persistentFolder);

  const Engine::DeviceInfo& Info() override { return _info; }
  Engine::NetworkReachability Reachability() override;
  bool LaunchApp(const std::string&) override { return false; }

 protected:
  void OpenInBrowser(const std::string& url) override;

 private:
  Engine::DeviceInfo _info;
  bool _hasNetwork = false;
  std::chrono::steady_clock::time_point _nextNetworkCheck;
};

}  // namespace Platform
