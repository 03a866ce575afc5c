/*
 * Gathers the icon, banner and video of a house advert and reports when all three are there. Each
 * piece has a downloader that goes from `RequestDownload` through a scheduled delay to
 * `DoRequestDownload` and `Finish`, and starts over after a failure. A success also passes the
 * result to `AdAsset`, whose `Check` ticks the piece off and calls `OnAble` after the last one. An
 * asset built from stored files skips all this.
 */
#include "services/housead/ad_asset.h"

#include <fmt/core.h>

#include <algorithm>

#include "services/ads/ads_manager.h"
#include "services/ads/const_value.h"
#include "toolkit/common/file_lib.h"

namespace ORU::Ads {
namespace {

using Common::FileLib;
using ConstValue::KezAds;

// Laying out an endless title would stall a frame. The cut falls between UTF-8 characters.
std::string Shortened(std::string title) {
  constexpr std::size_t kLongestTitle = 120;
  // If a three-byte character fills bytes 118 to 120, the cut moves back from 120 to 118 and drops
  // it whole. For a shorter title `end` is its size, where `std::string` holds a zero, so nothing
  // is cut.
  std::size_t end = std::min(title.size(), kLongestTitle);
  while (end > 0 && (title[end] & 0xC0) == 0x80) --end;
  title.resize(end);
  return title;
}

}  // namespace

AdAsset::DownloadAssets::DownloadAssets(std::string name, std::string address, SafeCallBack& host,
                                        bool isLogged)
    : url(std::move(address)),
      safeCallBackControl(host),
      assetName(std::move(name)),
      enableLog(isLogged) {}

void AdAsset::DownloadAssets::RequestDownload() {
  if (isRequesting || isDownloaded) return;
  const int delay = Retry::DelayAfter(retryTurn);
  // Set before the delay starts, so that calls made during the wait are ignored too.
  isRequesting = true;
  AdsManager::Log(
      KezAds, fmt::format("Will Request after {}s, retry={}, name={}", delay, retryTurn, assetName),
      enableLog);
  Retry::Schedule(safeCallBackControl, delay, KezAds, "Request " + assetName,
                  [this] { DoRequestDownload(); });
}

void AdAsset::DownloadAssets::Finish(bool ok) {
  // Must be cleared before the retry below, or `RequestDownload` would return at once. Retries
  // have no limit here; `retryTurn` only feeds the delay.
  isRequesting = false;
  isDownloaded = ok;
  if (ok) {
    AdsManager::Log(KezAds, "Download success: " + assetName, enableLog);
    retryTurn = 0;
  } else {
    AdsManager::LogError(KezAds, "Download fail: " + assetName);
    ++retryTurn;
    RequestDownload();
  }
}

void AdAsset::DownloadTex::DoRequestDownload() {
  FileLib::DownloadTexture(safeCallBackControl, url, [this](bool ok, const Sprite& sprite) {
    // `OnComplete` can lead to `OnAble`, and `Finish` still uses this object afterwards, so an
    // `OnAble` handler must not destroy the asset.
    if (ok) OnComplete(sprite);
    Finish(ok);
  });
}

void AdAsset::DownloadVideoClip::DoRequestDownload() {
  FileLib::DownloadAndSaveVideo(safeCallBackControl, url, shortPath,
                                [this](bool ok, const std::string& fullPath) {
                                  if (ok) OnComplete(fullPath);
                                  Finish(ok);
                                });
}

AdAsset::AdAsset(const AdGetData::AdsInfor& infor, std::string videoShortPath, SafeCallBack& host,
                 bool enableLog)
    : nameGame(Shortened(infor.Title())), urlGame(infor.Install_url()) {
  downloadIcon.emplace("icon", infor.Icon(), host, enableLog);
  // The handlers hold a plain `this`, so the asset must stay at its address while downloads are
  // under way.
  downloadIcon->OnComplete = std::bind_front(&AdAsset::SetIcon, this);
  downloadBanner.emplace("banner", infor.Banner(), host, enableLog);
  downloadBanner->OnComplete = std::bind_front(&AdAsset::SetBanner, this);
  downloadVideoClip.emplace("video clip", infor.Video_url(), host, enableLog);
  downloadVideoClip->shortPath = std::move(videoShortPath);
  downloadVideoClip->OnComplete = std::bind_front(&AdAsset::SetUrlVideoClip, this);
}

// Starts out `able` and does not create the downloaders. `OnAble` is not called for such an asset.
AdAsset::AdAsset(Sprite storedIcon, Sprite storedBanner, std::string videoFullPath,
                 std::string title, std::string link)
    : icon(std::move(storedIcon)),
      banner(std::move(storedBanner)),
      fullPathVideoClip(std::move(videoFullPath)),
      nameGame(std::move(title)),
      urlGame(std::move(link)),
      able(true) {}

void AdAsset::RequestDownload() {
  // The `able` test also keeps an asset made from stored files away from its unset downloaders.
  if (isDownloading || able) return;
  isDownloading = true;
  downloadIcon->RequestDownload();
  downloadBanner->RequestDownload();
  downloadVideoClip->RequestDownload();
}

void AdAsset::SetIcon(Sprite sprite) {
  icon = std::move(sprite);
  Check(kIcon);
}

void AdAsset::SetBanner(Sprite sprite) {
  banner = std::move(sprite);
  Check(kBanner);
}

void AdAsset::SetUrlVideoClip(std::string fullPath) {
  fullPathVideoClip = std::move(fullPath);
  Check(kVideo);
}

void AdAsset::Check(Piece piece) {
  checks[piece] = true;
  // Pieces may arrive in any order; with icon and video present, the banner completes the set.
  if (!std::ranges::all_of(checks, std::identity())) return;
  isDownloading = false;
  able = true;
  CallIfSet(OnAble);
}

}  // namespace ORU::Ads
