/*
 * Serves prepared replies over real HTTP on the loopback address and records the requests it
 * receives. Handlers run on the server's threads and wait in Await until their reply may go out,
 * while the test thread sets replies and reads requests. One mutex guards the replies, the
 * requests and the stop flag.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
  Reply Await(const httplib::Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see a held request while it is still unanswered.
    requests.push_back(
        {request.method, request.target, request.get_header_value("Content-Type"), request.body});
    // A path without a reply gets its own 404 entry. The reference stays good through the wait
    // because inserting into a map does not move its elements, and Serve assigns to the same
    // element.
    const Reply& reply = replies.try_emplace(request.path, Reply{.status = 404}).first->second;
    changed.wait(lock, [&] { return !reply.isHeld || isStopping; });
    return reply;
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    // Works on a copy, so a later Serve cannot change the reply while it is being sent.
    const Reply reply = Await(request);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    response.set_header("Connection", "close");
    if (!reply.isCutShort) return response.set_content(reply.body, "text/plain");
    // Announces one byte more than there is, 6 for a body of 5, then returns false to break off
    // after the real bytes. The reply is captured by value because the provider runs after Answer
    // has returned.
    response.set_content_provider(reply.body.size() + 1, "text/plain",
                                  [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(reply.body.data(), reply.body.size());
                                    return false;
                                  });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
  bool isStopping = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  const auto answer = std::bind_front(&State::Answer, _state.get());
  httplib::Server& server = _state->server;
  server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  _state->port = server.bind_to_any_port("127.0.0.1");
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  // Waits for the loop to run, so that the destructor's stop has a running server to end.
  Eventually([&server] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(_state->mutex);
    // Held handlers must be released before the join, or a server thread would wait on for a reply
    // that nobody will set.
    _state->isStopping = true;
  }
  _state->changed.notify_all();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(_state->mutex);
  _state->replies[path] = std::move(reply);
  _state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& prefix) const {
  const std::lock_guard lock(_state->mutex);
  auto requests = _state->requests;
  std::erase_if(requests, [&](const Request& each) { return !each.target.starts_with(prefix); });
  return requests;
}

bool Eventually(const std::function<bool()>& isDone, const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!isDone()) {
    // The condition is asked before the clock, so a step that succeeds just past the deadline
    // still counts.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (step) step();
  }
  return true;
}

}  // namespace Testing
