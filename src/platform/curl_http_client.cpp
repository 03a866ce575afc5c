/*
 * Runs HTTP requests with libcurl on one background thread. Start hands an exchange to the Loop,
 * which queues it under a mutex and wakes the thread; the thread turns it into a Transfer, drives
 * all transfers through one multi handle and calls Finish on the exchange from that same thread.
 * Only the queue, the stop flag and the wakeup cross threads, so the easy handles need no lock.
 * Each Transfer owns its handle and headers, and destroying it detaches the request.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

using Engine::HttpExchange;
using Engine::HttpResult;

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr long kFirstUnsuccessfulStatus = 300;
// An abort only sets a flag and does not wake the poll, so with transfers running the loop looks
// at least this often. When idle it can sleep long, because Add and the destructor wake it.
constexpr int kBusyPollMilliseconds = 100;
constexpr int kIdlePollMilliseconds = 60'000;
constexpr const char* kProtocols = "http,https";

// One request, attached to the multi handle for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange)
      : _multi(multi), _exchange(std::move(exchange)) {
    SetLimits();
    SetRequest();
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Attached last, once every option is set.
    curl_multi_add_handle(_multi, _easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // last because the handle still points to it.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  CURL* Handle() const { return _easy; }
  bool IsAborted() const { return _exchange->isAborted; }

  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    Engine::HttpResponse response;
    response.status = static_cast<int>(status);
    if (code != CURLE_OK) {
      // The fixed text of the code: curl's detailed one may quote the address.
      response.error = _isTooLarge ? "The reply is too large" : curl_easy_strerror(code);
    } else {
      // Redirects are followed by curl, so 299 is the highest status that counts as success; a 304
      // or 404 becomes a protocol error but keeps its body.
      const bool isSuccess = status < kFirstUnsuccessfulStatus;
      response.result = isSuccess ? HttpResult::Success : HttpResult::ProtocolError;
      if (!isSuccess) response.error = "HTTP status " + std::to_string(status);
      response.body = std::move(_body);
      _exchange->progress = 1;
    }
    _exchange->Finish(std::move(response));
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // curl reads the value as a variadic argument of the type the option expects, so numbers must
    // be passed as long, hence the 1L literals and casts.
    curl_easy_setopt(_easy, option, value);
  }

  void SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Together with the next line this ends a transfer that stays below one byte per second for 30
    // seconds.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_exchange->request.timeout.count()));
    // Keeps curl from using signals for timeouts, which is unsuitable away from the main thread.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void SetRequest() {
    const Engine::HttpRequest& request = _exchange->request;
    Set(CURLOPT_URL, request.url.c_str());
    if (request.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      // curl does not copy this body; the shared exchange keeps it alive as long as the transfer.
      // The explicit size lets it contain zero bytes.
      Set(CURLOPT_POSTFIELDS, request.body.data());
      // POSTFIELDS already makes the request a POST, so for PUT and the like just the method word
      // is replaced.
      if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, std::string(name).append(": ").append(value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
  }

  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
    // Returning a count other than size makes curl fail the transfer with a write error, which
    // Finish then reports as too large.
    return static_cast<Transfer*>(self)->Append({data, size}) ? size : 0;
  }

  bool Append(std::string_view data) {
    curl_off_t announced = 0;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // curl gives -1 when the length is unknown, which becomes 0 and leaves progress untouched
    // until Finish.
    const auto total = static_cast<std::size_t>(std::max<curl_off_t>(announced, 0));
    // With a limit of 1000, an announced 5000 is refused at the first chunk; unannounced, 900
    // bytes held plus 200 new ones are refused as well.
    _isTooLarge = std::max(total, _body.size() + data.size()) > _exchange->request.maxReplyBytes;
    if (_isTooLarge) return false;
    _body.append(data);
    if (total > 0)
      _exchange->progress = static_cast<float>(_body.size()) / static_cast<float>(total);
    return true;
  }

  CURLM* _multi;
  std::shared_ptr<HttpExchange> _exchange;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::string _body;
  bool _isTooLarge = false;
};

}  // namespace

class CurlHttpClient::Loop {
 public:
  Loop() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::thread([this] { Run(); });
  }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop() {
    // Set before the wakeup, or the thread could go back to sleep for up to a minute. The join
    // comes before the cleanup because Run destroys its transfers on the way out, and they still
    // need the multi handle.
    _isStopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  void Add(std::shared_ptr<HttpExchange> exchange) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(exchange));
    curl_multi_wakeup(_multi);
  }

 private:
  std::vector<std::shared_ptr<HttpExchange>> TakeWaiting() {
    const std::lock_guard lock(_mutex);
    // Empties the queue in one move, so that transfers are built without holding the lock.
    return std::exchange(_waiting, {});
  }

  void Run() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!_isStopping) {
      for (auto& exchange : TakeWaiting()) {
        auto transfer = std::make_unique<Transfer>(_multi, std::move(exchange));
        CURL* handle = transfer->Handle();
        running.emplace(handle, std::move(transfer));
      }
      // Erasing an aborted transfer detaches it from curl without calling Finish.
      std::erase_if(running, [](const auto& entry) { return entry.second->IsAborted(); });
      int remaining = 0;
      curl_multi_perform(_multi, &remaining);
      while (const CURLMsg* done = curl_multi_info_read(_multi, &remaining)) {
        // The extracted entry lives until the end of this statement, so the result is read and
        // Finish runs before the handle is removed, which invalidates the message.
        running.extract(done->easy_handle).mapped()->Finish(done->data.result);
      }
      const int wait = running.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
      curl_multi_poll(_multi, nullptr, 0, wait, nullptr);
    }
  }

  CURLM* _multi = nullptr;
  std::mutex _mutex;
  std::vector<std::shared_ptr<HttpExchange>> _waiting;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(std::shared_ptr<HttpExchange> exchange) {
  // The thread starts with the first request, so an unused client costs none.
  if (!_loop) _loop = std::make_unique<Loop>();
  _loop->Add(std::move(exchange));
}

}  // namespace Platform
