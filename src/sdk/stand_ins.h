#pragma once

#include <memory>

#include "sdk/local_ad_network.h"
#include "sdk/local_analytics.h"
#include "sdk/local_messaging.h"

namespace Sdk {

// The local stand-ins of all outside services.
struct StandIns {
  // Makes them and provides them as the services of this run.
  explicit StandIns(Engine::Pace pace);

  // Returns once their threads have nothing left to do.
  void Settle() const;

  std::shared_ptr<LocalAdNetwork> adNetwork;
  std::shared_ptr<LocalAnalytics> analytics;
  std::shared_ptr<LocalMessaging> messaging;
};

}  // namespace Sdk
