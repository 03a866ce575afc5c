#pragma once

#include <map>
#include <mutex>

#include "engine/io/worker.h"
#include "sdk/analytics.h"

namespace Sdk {

// Stands in for the analytics service: remembers what it is told and sends nothing anywhere.
class LocalAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
  };
  struct Record {
    bool hasDefaultApp = false;
    bool isCollectionEnabled = false;
    std::vector<Event> events;
    std::map<std::string, std::string> userProperties;
  };

  explicit LocalAnalytics(Engine::Pace pace) : _worker(pace) {}

  void CheckDependencies(DependencyCallback onChecked) override;
  void EnsureDefaultApp() override;
  void SetCollectionEnabled(bool isEnabled) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // What later checks report; no status makes the check itself fail.
  void SetDependencyStatus(std::optional<DependencyStatus> status);
  Record Recorded() const;
  std::vector<std::string> EventNames() const;
  void Settle() { _worker.Settle(); }

 private:
  mutable std::mutex _mutex;
  std::optional<DependencyStatus> _status = DependencyStatus::Available;
  Record _record;
  Engine::Worker _worker;  // last, so that it stops before what its jobs use goes
};

}  // namespace Sdk
