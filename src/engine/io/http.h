#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The error text of a request to a server whose address setting is empty.
inline constexpr const char* kNoServerError = "No server is configured";

struct HttpRequest {
  static constexpr std::size_t kDocumentLimit = std::size_t{256} << 10;
  static constexpr std::size_t kFileLimit = std::size_t{64} << 20;

  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::size_t maxReplyBytes = kDocumentLimit;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

enum class HttpResult {
  Success,
  ConnectionError,  // no whole reply: unreachable, refused, timed out, cut short or too large
  ProtocolError,    // a whole reply with an error status
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  int status = 0;
  std::string body;
  std::string error;  // never holds the address, whose query may hold a key
};

// What a client's back-end, on any thread, shares with the one who asked.
struct HttpExchange {
  void Finish(HttpResponse result) {
    response = std::move(result);
    isDone = true;
  }

  HttpRequest request;
  HttpResponse response;
  std::atomic<float> progress = 0;
  std::atomic<bool> isDone = false;
  std::atomic<bool> isAborted = false;
};

// A request under way, to be polled once a frame. Dropping it aborts the request.
class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange) : _exchange(std::move(exchange)) {}
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() { _exchange->isAborted = true; }

  bool IsDone() const { return _exchange->isDone; }
  // How much of the reply has arrived, 0 to 1.
  float Progress() const { return _exchange->progress; }
  // Only once IsDone.
  HttpResponse& Response() { return _exchange->response; }

 private:
  std::shared_ptr<HttpExchange> _exchange;
};

// Port: HTTP and HTTPS that never block a frame. A service.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // An address that has no host, or is not http or https, fails at once as a connection error.
  HttpTransfer Send(HttpRequest request);

 protected:
  virtual void Start(std::shared_ptr<HttpExchange> exchange) = 0;
};

}  // namespace Engine
