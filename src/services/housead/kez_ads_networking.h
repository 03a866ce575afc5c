#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "services/housead/house_records.h"

namespace ORU::Ads {

// The client of the house ad server. Every command posts the same user-data record, which is built
// once the device's country has been looked up.
class KezAdsNetworking {
 public:
  enum class RequestMethob { POST, GET, PUT };
  using DataPost = Ads::DataPost;
  using IpUser = Ads::IpUser;
  // `text` is the reply's body, or why there is none.
  using Completion = std::function<void(bool success, const std::string& text)>;

  // Names the component that runs the requests, then posts "token".
  static void Init(Component& host, bool enableLog, Completion onComplete);
  // While the record is missing, a post cancels the one before it, which then completes with false.
  // A command that is ready before `Init` is dropped.
  static void PostData(const std::string& cmd, Completion onComplete = {});
  static bool IsSendTracking();

  // `text` as it may be logged: without the access key and the push token, and not too long.
  static std::string ForLog(std::string text);

 private:
  static Routine WaitPostData(std::function<void()> onComplete);
  static Routine RequestServer(std::string cmd, RequestMethob requestMethob, std::string data,
                               std::string header, Completion onComplete);
};

}  // namespace ORU::Ads
