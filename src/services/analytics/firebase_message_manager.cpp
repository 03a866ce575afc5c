/*
 * Fetches the push token with routines that run on the `DDOL` object. The first `Instance` call of
 * a run loads the asset and starts `GetTokenAsync`, which fills `userToken` and then raises
 * `isTokenReady`. Each `CheckAndGetToken` starts its own `WaitTokenAsync`, which looks at that
 * flag once a frame.
 */
#include "services/analytics/firebase_message_manager.h"

#include "engine/core/services.h"
#include "engine/data/codecs.h"
#include "sdk/messaging.h"
#include "toolkit/common/ddol.h"
#include "toolkit/common/load_source.h"

namespace ORU::FirebaseLib::FCM {

FirebaseMessageManager& FirebaseMessageManager::Instance() {
  auto& instance = PerRun<std::shared_ptr<FirebaseMessageManager>>();
  if (!instance) instance = InitializeFCM();
  return *instance;
}

std::shared_ptr<FirebaseMessageManager> FirebaseMessageManager::InitializeFCM() {
  auto asset = Common::LoadSource::LoadObject<FirebaseMessageManager>(AssetName);
  if (!asset) {
    Log::Error("Missing FCM setting SO in Resources folder");
    return std::make_shared<FirebaseMessageManager>();
  }
  Common::DDOL::Instance().StartRoutine(asset->GetTokenAsync());
  return asset;
}

void FirebaseMessageManager::Describe(Fields& fields) { fields.Optional("userToken", userToken); }

void FirebaseMessageManager::CheckAndGetToken(TokenCallback onTokenReady) const {
  Common::DDOL::Instance().StartRoutine(WaitTokenAsync(std::move(onTokenReady)));
}

// A failed request throws, which the engine logs.
Routine FirebaseMessageManager::GetTokenAsync() {
  // A token that came in through `Describe` does not count as ready; the flag waits for this
  // request.
  isTokenReady = false;
  auto request = Services::Get<Sdk::Messaging>().RequestToken();
  while (!request.IsDone()) co_yield NextFrame();
  // Stored before the flag goes up, because waiters read it on seeing the flag. If `Take` throws,
  // the flag stays false.
  userToken = request.Take();
  isTokenReady = true;
}

Routine FirebaseMessageManager::WaitTokenAsync(TokenCallback onTokenReady) const {
  while (!isTokenReady) co_yield NextFrame();
  CallIfSet(onTokenReady, userToken);
}

}  // namespace ORU::FirebaseLib::FCM
