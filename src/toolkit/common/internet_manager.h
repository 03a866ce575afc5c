#pragma once

#include "engine/prelude.h"

namespace ORU::Common {

class InternetManager {
 public:
  // What the device reports; nothing is sent to find out.
  static bool IsInternetAvailable();
  // Calls back once there is a network, unless the host's routines have ended by then.
  static void WaitInternet(Component& host, Callback callback);
};

}  // namespace ORU::Common
