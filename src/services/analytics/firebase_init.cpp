/*
 * Asks the analytics service for its dependency status and, if that is `Available`, has it ensure
 * its default app before collection is switched on; other statuses end in an error log.
 */
#include "services/analytics/firebase_init.h"

#include "engine/core/services.h"
#include "sdk/analytics.h"

void FirebaseInit::Start() {
  auto& analytics = Services::Get<Sdk::Analytics>();
  // This runs on the service's own thread, which the service outlives.
  analytics.CheckDependencies([&analytics](std::optional<Sdk::DependencyStatus> reported) {
    // An empty report counts as `UnavailableOther` and so takes the error path.
    const auto status = reported.value_or(Sdk::DependencyStatus::UnavailableOther);
    if (status != Sdk::DependencyStatus::Available) {
      Log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
      return;
    }
    analytics.EnsureDefaultApp();
    analytics.SetCollectionEnabled(true);
    Log::Info("FireBase is running");
  });
}
