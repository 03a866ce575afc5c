/*
 * Opens a promoted app on the device, or its store page when launching fails, with the store's
 * address taken from the settings asset. The settings are loaded anew on each `Load` and returned
 * by value.
 */
#include "services/crosspromo/app_store.h"

#include "engine/core/services.h"
#include "engine/io/device.h"
#include "toolkit/common/load_source.h"

namespace ORU::CrossPromoIAA {

CrossPromoConfig CrossPromoConfig::Load() {
  if (const auto config = Common::LoadSource::LoadObject<CrossPromoConfig>(kAssetName))
    return *config;
  Log::Error("Missing {} SO in Resources folder", kAssetName);
  return {};
}

void CrossPromoConfig::Describe(Fields& fields) {
  fields.Required("packageName", packageName);
  fields.Required("storeServer", storeServer);
}

void OpenAppOrStorePage(const std::string& packageName) {
  auto& device = Services::Get<Device>();
  if (device.LaunchApp(packageName)) return;
  const std::string store = CrossPromoConfig::Load().storeServer;
  if (store.empty()) return Log::Warning("No app store is configured for {}", packageName);
  // The path starts with a slash, so `storeServer` must not end in one.
  device.OpenUrl(store + "/store/apps/details?id=" + packageName);
}

}  // namespace ORU::CrossPromoIAA
