#include "services/housead/house_records.h"

#include <fmt/core.h>

#include "engine/core/services.h"
#include "engine/io/device.h"
#include "engine/render/screen.h"
#include "services/analytics/firebase_message_manager.h"
#include "services/housead/kez_ads_manager.h"

namespace ORU::Ads {

// The server demands the personal fields; every child gets the same made-up ones.
DataPost::DataPost(std::string countryCode, std::string regionCode)
    : email("nobody@example.invalid"),
      country_code(std::move(countryCode)),
      region_code(std::move(regionCode)),
      year_of_birth("2020"),
      gender("m"),
      brand(kUnknown),
      manufacturer(kUnknown),
      os_version(kUnknown),
      screen_resolution(fmt::format("{}x{}", Screen::Width(), Screen::Height())),
      game_store_id(std::to_string(KezAdsManager::Config()->GameStoreId())),
      fb_token(FirebaseLib::FCM::FirebaseMessageManager::Instance().UserToken()),
      fb_topic("Game") {
  const DeviceInfo& device = Services::Get<Device>().Info();
  device_id = device.uniqueIdentifier;
  device_type = ToString(device.type);
  os_system = device.operatingSystem;
}

}  // namespace ORU::Ads
