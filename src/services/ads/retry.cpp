/*
 * Turns a count of failures into a wait and runs a load attempt after it, testing for the network
 * when the wait has ended and not when it begins.
 */
#include "services/ads/retry.h"

#include <algorithm>

#include "services/ads/ads_manager.h"
#include "toolkit/common/internet_manager.h"

namespace ORU::Ads::Retry {

int DelayAfter(int& failures) {
  // The clamped count is written back: 14 becomes 13, the last index, which gives 600 seconds
  // again.
  failures = std::min(failures, static_cast<int>(retryTimes.size()) - 1);
  return retryTimes[failures];
}

// The host is held by reference, so it must outlive the delay.
void Schedule(SafeCallBack& host, int delay, const char* title, std::string subject,
              Callback attempt) {
  host.DelayCallback(static_cast<float>(delay),
                     [&host, title, subject = std::move(subject), attempt = std::move(attempt)] {
                       if (Common::InternetManager::IsInternetAvailable()) return attempt();
                       AdsManager::LogError(title, subject + ": Waiting for internet...");
                       Common::InternetManager::WaitInternet(host, attempt);
                     });
}

}  // namespace ORU::Ads::Retry
