#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A real HTTP server on a free port of this machine. A path with no reply set is a 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // path and query
    std::string contentType;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
    bool isCutShort = false;  // announces more than it sends
    bool isHeld = false;      // not sent until the path gets another reply
  };

  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;
  void Serve(const std::string& path, Reply reply);
  // Those so far whose target starts with `prefix`.
  std::vector<Request> Requests(const std::string& prefix = "") const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Repeats `step` until `isDone`, for what takes real time; false after ten seconds.
bool Eventually(const std::function<bool()>& isDone, const std::function<void()>& step = {});

}  // namespace Testing
