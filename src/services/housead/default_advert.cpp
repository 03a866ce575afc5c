#include "services/housead/default_advert.h"

#include "engine/core/services.h"
#include "engine/io/background_task.h"
#include "engine/io/image_codec.h"
#include "engine/io/key_value_store.h"
#include "engine/render/texture.h"
#include "services/ads/ads_manager.h"
#include "services/ads/const_value.h"
#include "toolkit/common/file_lib.h"

namespace ORU::Ads::DefaultAdvert {
namespace {

using namespace ConstValue;
using Common::FileLib;

Sprite LoadSprite(const char* shortPath) {
  try {
    if (const auto bytes = FileLib::LoadFileOnDisk(shortPath)) {
      return FileLib::ConvertBytesToSprite(*bytes);
    }
  } catch (const IoError& error) {
    AdsManager::LogError(KezAds, error.what());
  }
  return {};
}

BackgroundTask<bool> WriteFiles(const AdAsset& advert) {
  return {Services::Get<Worker>(),
          [codec = Services::Find<ImageCodec>(), icon = advert.Icon()->texture->Pixels(),
           banner = advert.Banner()->texture->Pixels(), video = advert.FullPathVideoClip(),
           iconFile = FileLib::ConvertShortPathToFullPath(DefaultIconPath),
           bannerFile = FileLib::ConvertShortPathToFullPath(DefaultBannerPath),
           videoFile = FileLib::ConvertShortPathToFullPath(DefaultVideoClipPath)] {
            Files::WriteAtomically(iconFile, codec->EncodePng(icon));
            Files::WriteAtomically(bannerFile, codec->EncodePng(banner));
            Files::Copy(video, videoFile);
            return true;
          }};
}

}  // namespace

std::unique_ptr<AdAsset> Load(bool enableLog) {
  const auto& store = Services::Get<KeyValueStore>();
  Sprite icon = LoadSprite(DefaultIconPath);
  Sprite banner = LoadSprite(DefaultBannerPath);

  bool isWhole = true;
  const auto require = [&](bool isPresent, const std::string& piece) {
    if (!isPresent) AdsManager::Log(KezAds, "Load default asset fail: " + piece, enableLog);
    isWhole = isWhole && isPresent;
  };
  require(static_cast<bool>(icon), "Icon");
  require(static_cast<bool>(banner), "Banner");
  require(FileLib::CheckFileOnDisk(DefaultVideoClipPath), "Video");
  require(store.HasKey(DefaultTitleKey), "Title");
  require(store.HasKey(DefaultUrlGameKey), "Url install");
  if (!isWhole) return nullptr;

  AdsManager::Log(KezAds, "Load default asset success", enableLog);
  return std::make_unique<AdAsset>(
      std::move(icon), std::move(banner), FileLib::ConvertShortPathToFullPath(DefaultVideoClipPath),
      store.GetString(DefaultTitleKey), store.GetString(DefaultUrlGameKey));
}

// The two entries vouch for the files: they leave the disk before the first file changes, and come
// back only after the last one has.
Routine Store(const AdAsset* advert) {
  auto& store = Services::Get<KeyValueStore>();
  store.DeleteKey(DefaultTitleKey);
  store.DeleteKey(DefaultUrlGameKey);
  if (!store.Save()) co_return;

  auto writing = WriteFiles(*advert);
  while (!writing.IsDone()) co_yield NextFrame();
  try {
    writing.Take();
  } catch (const IoError& error) {
    co_return AdsManager::LogError(KezAds, error.what());
  }
  store.SetString(DefaultTitleKey, advert->NameGame());
  store.SetString(DefaultUrlGameKey, advert->UrlGame());
  store.Save();
}

}  // namespace ORU::Ads::DefaultAdvert
