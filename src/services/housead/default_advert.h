#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "services/housead/ad_asset.h"

// The advert that is kept on disk for runs in which the server cannot be reached: three files, and
// a title and a link in the key-value store.
namespace ORU::Ads::DefaultAdvert {

// Null when any piece is missing or damaged.
std::unique_ptr<AdAsset> Load(bool enableLog);

// Replaces it, off the main loop. A crash or a failed write leaves a whole advert or none.
Routine Store(const AdAsset* advert);

}  // namespace ORU::Ads::DefaultAdvert
