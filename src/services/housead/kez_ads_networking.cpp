/*
 * Posts commands to the house ad server as JSON over HTTP. A command first waits, in a routine on
 * the house control, until the user-data record exists; a wait that finds none starts the location
 * lookup that builds it. The request then runs as a routine on the component given to Init. All of
 * this shares one Client per run, in which a newer command replaces the one still waiting.
 */
#include "services/housead/kez_ads_networking.h"

#include "engine/core/services.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/json_record.h"
#include "services/ads/ads_manager.h"
#include "services/ads/const_value.h"
#include "services/analytics/firebase_message_manager.h"
#include "services/housead/kez_ads_manager.h"
#include "toolkit/common/file_lib.h"

namespace ORU::Ads {
namespace {

using ConstValue::KezAds;

constexpr int kSuccessCode = 200;
constexpr std::size_t kLongestLoggedText = 2000;
constexpr std::string_view kMask = "***";

struct Client {
  Ref<Component> requestHost;
  bool enableLog = false;
  DataPost dataPost;
  bool isDataPostable = false;
  RoutineHandle latestWait;
  // The callback of the command in that wait, until the wait is over.
  KezAdsNetworking::Completion waitingCompletion;
};

Client& State() { return PerRun<Client>(); }

// Dereferences without a check, so the settings must exist; PostData makes sure of that through
// IsSwitchedOn before it starts a wait.
const KezAdsConfig& Config() { return *KezAdsManager::Config(); }

const char* ToString(KezAdsNetworking::RequestMethob method) {
  constexpr const char* kNames[] = {"POST", "GET", "PUT"};
  return kNames[static_cast<int>(method)];
}

void Conceal(std::string& text, const std::string& secret) {
  // An empty secret would match at every position, and the loop would never end.
  if (secret.empty()) return;
  // The search resumes behind the mask: with the secret "abc", "x=abc&y=abc" is masked at 2,
  // searched on from 5 and masked again at 8.
  for (auto at = text.find(secret); at != text.npos; at = text.find(secret, at + kMask.size())) {
    text.replace(at, secret.size(), kMask);
  }
}

DataPost BuildRecord(bool hasLocation, const std::string& location) {
  try {
    if (hasLocation) {
      const auto user = FromJson<IpUser>(location);
      return {user.CountryCode(), user.Region()};
    }
  } catch (const JsonError& error) {
    AdsManager::LogError(KezAds, std::string("The location cannot be read: ") + error.what());
  }
  return {DataPost::kUnknown, DataPost::kUnknown};
}

void OnLocationLookedUp(bool ok, const std::string& text) {
  AdsManager::Log(KezAds, ok ? "Get ip: Success" : "Get ip: Fail", Config().EnableLog());
  State().dataPost = BuildRecord(ok, text);
  // Set after a failed lookup too, so that waiting commands go out with an unknown place instead
  // of waiting forever.
  State().isDataPostable = true;
}

bool ReportsSuccess(const std::string& body) {
  try {
    const auto reply = Json::Parse(body);
    const Json* code = reply.Find("code");
    // A code of 200 passes and one of 500 fails without a log entry; a missing or non-integer code
    // is logged below.
    if (code && code->ToInteger()) return code->ToInteger() == kSuccessCode;
    AdsManager::LogError(KezAds, "The reply has no code");
  } catch (const JsonError& error) {
    AdsManager::LogError(KezAds, std::string("The reply cannot be read: ") + error.what());
  }
  return false;
}

void LookUpLocation() {
  if (Config().geolocationServer.empty()) {
    // The place is then unknown, as after a failed lookup.
    Engine::Log::Info("The location lookup is off: no server is configured");
    return OnLocationLookedUp(false, "");
  }
  Common::FileLib::DownloadText(AdsManager::Instance().KezAdsControl(),
                                Config().geolocationServer + "/json/", OnLocationLookedUp);
}

}  // namespace

void KezAdsNetworking::Init(Component& host, bool enableLog, Completion onComplete) {
  State().requestHost = host;
  State().enableLog = enableLog;
  PostData(ConstValue::Token, std::move(onComplete));
}

bool KezAdsNetworking::IsSendTracking() {
  const KezAdsConfig* config = KezAdsManager::Config();
  return !Services::Get<Device>().Info().IsEditor() ||
         (config && config->SendTrackingWhileEditor());
}

void KezAdsNetworking::PostData(const std::string& cmd, Completion onComplete) {
  // With the house network off no command can be sent, so the location is not looked up either.
  if (!KezAdsManager::IsSwitchedOn()) return;
  // Where tracking is off, each command but AdGet completes at once as a success, with nothing
  // sent.
  if (!IsSendTracking() && cmd != ConstValue::AdGet) {
    return CallIfSet(onComplete, true, "No send tracking");
  }

  auto& house = AdsManager::Instance().KezAdsControl();
  State().latestWait.Stop();
  // Null once the earlier wait has passed its command on, so only a command that is still waiting
  // gets cancelled.
  const Completion cancelled = std::exchange(State().waitingCompletion, std::move(onComplete));
  State().latestWait = house.StartRoutine(WaitPostData([cmd] {
    // Taken out first, so that the request owns its callback and a later post cannot cancel it.
    Completion completion = std::exchange(State().waitingCompletion, nullptr);
    if (!State().requestHost) return;
    State().requestHost->StartRoutine(RequestServer(cmd, RequestMethob::POST,
                                                    ToJson(State().dataPost), Config().ApiKey(),
                                                    std::move(completion)));
  }));
  // Runs last, when the new wait is in place, so the cancelled callback may itself post again.
  CallIfSet(cancelled, false, "Cancelled by " + cmd);
}

Routine KezAdsNetworking::WaitPostData(std::function<void()> onComplete) {
  if (!State().isDataPostable) LookUpLocation();
  while (!State().isDataPostable) co_yield NextFrame();
  onComplete();
}

Routine KezAdsNetworking::RequestServer(std::string cmd, RequestMethob requestMethob,
                                        std::string data, std::string header,
                                        Completion onComplete) {
  // The access key arrives in the header parameter and is appended only for the request, which
  // keeps it out of the logged URL.
  const std::string url = Config().URL() + "/" + cmd + "/?access_token=";
  AdsManager::Log("Request-" + cmd, ForLog(data), Config().EnableLog());
  AdsManager::Log("URL", url, Config().EnableLog());

  HttpRequest request{url + header, ToString(requestMethob)};
  request.headers.emplace_back("Content-Type", "application/json");
  request.body = std::move(data);
  auto transfer = Services::Get<HttpClient>().Send(std::move(request));
  do {
    co_yield NextFrame();
  } while (!transfer.IsDone());

  const HttpResponse& response = transfer.Response();
  if (response.result == HttpResult::Success) {
    AdsManager::Log(KezAds, ForLog(response.body), State().enableLog);
    // A transfer that succeeded can still carry a refusal, so the code in the body decides.
    CallIfSet(onComplete, ReportsSuccess(response.body), response.body);
  } else {
    const bool hasReply = response.result == HttpResult::ProtocolError;
    const std::string& text = hasReply ? response.body : response.error;
    AdsManager::LogError(KezAds, ForLog(text));
    CallIfSet(onComplete, false, text);
  }
}

// A server may echo the request, so replies go through here too.
std::string KezAdsNetworking::ForLog(std::string text) {
  Conceal(text, FirebaseLib::FCM::FirebaseMessageManager::Instance().UserToken());
  Conceal(text, Config().ApiKey());
  // Cut only after masking, as a secret split by the cut would no longer match. A text of 2500
  // characters keeps 2000 and gains three dots.
  if (text.size() > kLongestLoggedText) text.replace(kLongestLoggedText, text.npos, "...");
  return text;
}

}  // namespace ORU::Ads
