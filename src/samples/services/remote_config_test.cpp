/*
 * Requests one package's remote configuration at the start and logs its custom text after a
 * successful load.
 */
#include "samples/services/remote_config_test.h"

namespace ORU::Remote {

void RemoteConfigTest::Describe(Fields& fields) { fields.Required("packageName", packageName); }

void RemoteConfigTest::Start() {
  // Subscribed before Init, so that even an immediate result is heard.
  RemoteConfigManager::OnLoadDone.Add(this, [](bool ok) {
    if (ok) Log::Info(RemoteConfigManager::Instance()->RemoteStats()->CustomStats());
  });
  RemoteConfigManager::Init(*this, packageName);
}

}  // namespace ORU::Remote
