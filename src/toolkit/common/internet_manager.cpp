#include "toolkit/common/internet_manager.h"

#include "engine/core/services.h"
#include "engine/io/device.h"

namespace ORU::Common {
namespace {

Routine WaitThenCall(Callback callback) {
  while (!InternetManager::IsInternetAvailable()) co_yield NextFrame();
  CallIfSet(callback);
}

}  // namespace

bool InternetManager::IsInternetAvailable() {
  return Services::Get<Device>().Reachability() != NetworkReachability::NotReachable;
}

void InternetManager::WaitInternet(Component& host, Callback callback) {
  host.StartRoutine(WaitThenCall(std::move(callback)));
}

}  // namespace ORU::Common
