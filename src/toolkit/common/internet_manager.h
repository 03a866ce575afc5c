#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace ORU::Common {

class InternetManager {
 public:
  // What the device reports; nothing is sent to find out.
  static bool IsInternetAvailable();
  // Calls back once there is a network, unless the host's routines have ended by then.
  static void WaitInternet(Engine::Component& host, Engine::Callback callback);
};

}  // namespace ORU::Common
