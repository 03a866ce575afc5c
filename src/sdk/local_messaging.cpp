/*
 * Answers token requests on a worker, with a fixed token or an exception.
 */
#include "sdk/local_messaging.h"

#include <stdexcept>

namespace Sdk {

Engine::BackgroundTask<std::string> LocalMessaging::RequestToken() {
  ++_requestCount;
  // The flag is copied now, so SetFailing affects later requests only.
  return {_worker, [isFailing = _isFailing]() -> std::string {
            if (isFailing) throw std::runtime_error("The push token request failed");
            return kToken;
          }};
}

}  // namespace Sdk
