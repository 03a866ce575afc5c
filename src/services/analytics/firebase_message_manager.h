#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/prelude.h"

namespace ORU::FirebaseLib::FCM {

// Asks for the device's push token once a run and keeps it; a settings asset.
class FirebaseMessageManager {
 public:
  static constexpr const char* AssetName = "FCM setting";
  using TokenCallback = std::function<void(const std::string&)>;

  // Without the asset: logs an error and gives a holder whose token never arrives.
  static FirebaseMessageManager& Instance();

  void Describe(Fields& fields);
  void Preload() const {}

  const std::string& UserToken() const { return userToken; }
  bool IsTokenReady() const { return isTokenReady; }
  // Calls back once, when the token is there; never, if its request fails.
  void CheckAndGetToken(TokenCallback onTokenReady) const;

 private:
  static std::shared_ptr<FirebaseMessageManager> InitializeFCM();
  Routine GetTokenAsync();
  Routine WaitTokenAsync(TokenCallback onTokenReady) const;

  std::string userToken;
  bool isTokenReady = false;
};

}  // namespace ORU::FirebaseLib::FCM
