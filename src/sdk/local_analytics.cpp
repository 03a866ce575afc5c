/*
 * Writes what it is told into one record, guarded by a mutex because calls may come from any
 * thread. Only the dependency check goes through the worker; the other calls take effect before
 * they return.
 */
#include "sdk/local_analytics.h"

namespace Sdk {

void LocalAnalytics::CheckDependencies(DependencyCallback onChecked) {
  const std::lock_guard lock(_mutex);
  // The status is copied into the job, so a later SetDependencyStatus does not change a check
  // already asked for.
  _worker.Post([status = _status, onChecked = std::move(onChecked)] { onChecked(status); });
}

void LocalAnalytics::EnsureDefaultApp() {
  const std::lock_guard lock(_mutex);
  _record.hasDefaultApp = true;
}

void LocalAnalytics::SetCollectionEnabled(bool isEnabled) {
  const std::lock_guard lock(_mutex);
  _record.isCollectionEnabled = isEnabled;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  const std::lock_guard lock(_mutex);
  _record.events.push_back({name, parameters});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  const std::lock_guard lock(_mutex);
  // A repeated name overwrites the earlier value, while events pile up in call order.
  _record.userProperties[name] = value;
}

void LocalAnalytics::SetDependencyStatus(std::optional<DependencyStatus> status) {
  const std::lock_guard lock(_mutex);
  _status = status;
}

LocalAnalytics::Record LocalAnalytics::Recorded() const {
  const std::lock_guard lock(_mutex);
  return _record;
}

std::vector<std::string> LocalAnalytics::EventNames() const {
  std::vector<std::string> names;
  // Walks a copy, so the lock is not held during the loop and events logged meanwhile are not
  // seen.
  for (const Event& event : Recorded().events) names.push_back(event.name);
  return names;
}

}  // namespace Sdk
