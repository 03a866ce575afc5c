#pragma once

#include "sdk/messaging.h"

namespace Sdk {

// Stands in for the push-messaging service: hands out a token that reaches nobody.
class LocalMessaging : public Messaging {
 public:
  static constexpr const char* kToken = "local-push-token-0123456789";

  explicit LocalMessaging(Engine::Pace pace) : _worker(pace) {}

  Engine::BackgroundTask<std::string> RequestToken() override;

  void SetFailing(bool isFailing) { _isFailing = isFailing; }
  int RequestCount() const { return _requestCount; }
  void Settle() { _worker.Settle(); }

 private:
  bool _isFailing = false;
  int _requestCount = 0;
  Engine::Worker _worker;
};

}  // namespace Sdk
