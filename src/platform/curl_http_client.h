#pragma once

#include <memory>

#include "engine/io/http.h"

namespace Platform {

// HTTP on libcurl. Transfers run on one thread, started by the first request, because even curl's
// non-blocking interface stalls while it loads certificates or gives up on a name look-up.
class CurlHttpClient : public Engine::HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

 protected:
  void Start(std::shared_ptr<Engine::HttpExchange> exchange) override;

 private:
  class Loop;
  std::unique_ptr<Loop> _loop;
};

}  // namespace Platform
