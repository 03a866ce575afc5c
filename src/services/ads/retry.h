#pragma once

#include <array>
#include <string>

#include "services/ads/safe_call_back.h"

// How both back-ends space their attempts to load something.
namespace ORU::Ads::Retry {

// Seconds to wait after that many failures in a row.
inline constexpr std::array retryTimes{0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};

// Holds the count at the end of the table, so that the longest wait repeats.
int DelayAfter(int& failures);

// Runs `attempt` after `delay` seconds of real time and once there is a network. Having to wait for
// one is logged as an error of `title`, beginning with `subject`.
void Schedule(SafeCallBack& host, int delay, const char* title, std::string subject,
              Callback attempt);

}  // namespace ORU::Ads::Retry
