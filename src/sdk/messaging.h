#pragma once

#include <string>

#include "engine/io/background_task.h"

namespace Sdk {

// The outside push-messaging service. A service.
class Messaging {
 public:
  virtual ~Messaging() = default;

  // Asks for this device's token. Taking the result of a failed request throws.
  virtual Engine::BackgroundTask<std::string> RequestToken() = 0;
};

}  // namespace Sdk
