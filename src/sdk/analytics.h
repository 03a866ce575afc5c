#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableNeedsUpdate,
  UnavailableOther
};

const char* ToString(DependencyStatus status);

struct Parameter {
  bool operator==(const Parameter&) const = default;

  std::string name;
  std::variant<std::int64_t, std::string> value;
};

// The outside analytics service. A service; safe to call from any thread.
class Analytics {
 public:
  // Gets no status when the check itself failed.
  using DependencyCallback = std::function<void(std::optional<DependencyStatus>)>;

  virtual ~Analytics() = default;

  // The callback runs on a thread of the service.
  virtual void CheckDependencies(DependencyCallback onChecked) = 0;
  // Creates the service's default application object unless it exists.
  virtual void EnsureDefaultApp() = 0;
  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace Sdk
