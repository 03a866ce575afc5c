#pragma once

#include <string>

#include "engine/prelude.h"

namespace ORU::CrossPromoIAA {

// The settings asset of the cross-promotion.
struct CrossPromoConfig {
  static constexpr const char* kAssetName = "Cross promo config";

  // Without the asset: logs an error and gives empty settings.
  static CrossPromoConfig Load();
  void Describe(Fields& fields);

  // The app that the overlays promote.
  std::string packageName;
  // The app store's address, without a path.
  std::string storeServer;
};

// Brings up the app if it is installed, and otherwise its page in the store.
void OpenAppOrStorePage(const std::string& packageName);

}  // namespace ORU::CrossPromoIAA
