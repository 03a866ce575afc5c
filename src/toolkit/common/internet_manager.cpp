#include "toolkit/common/internet_manager.h"

#include "engine/core/services.h"
#include "engine/io/device.h"

namespace ORU::Common {
namespace {

Engine::Routine WaitThenCall(Engine::Callback callback) {
  while (!InternetManager::IsInternetAvailable()) co_yield Engine::NextFrame();
  Engine::CallIfSet(callback);
}

}  // namespace

bool InternetManager::IsInternetAvailable() {
  return Engine::Services::Get<Engine::Device>().Reachability() !=
         Engine::NetworkReachability::NotReachable;
}

void InternetManager::WaitInternet(Engine::Component& host, Engine::Callback callback) {
  host.StartRoutine(WaitThenCall(std::move(callback)));
}

}  // namespace ORU::Common
