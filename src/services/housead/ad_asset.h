#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "services/ads/retry.h"
#include "services/housead/house_records.h"

namespace ORU::Ads {

// One house advert, with the downloads that make it complete. Their routines point at it, so it
// must live as long as their host.
class AdAsset {
 public:
  // One file, tried again and again until it arrives.
  class DownloadAssets {
   public:
    static constexpr const auto& retryTimes = Retry::retryTimes;

    DownloadAssets(std::string name, std::string address, SafeCallBack& host, bool isLogged);
    DownloadAssets(const DownloadAssets&) = delete;
    DownloadAssets& operator=(const DownloadAssets&) = delete;
    virtual ~DownloadAssets() = default;

    void RequestDownload();

   protected:
    // One attempt, which ends in `Finish`.
    virtual void DoRequestDownload() {}
    void Finish(bool ok);

    std::string url;
    SafeCallBack& safeCallBackControl;

   private:
    std::string assetName;
    bool enableLog;
    bool isDownloaded = false;
    bool isRequesting = false;
    int retryTurn = 0;
  };

  class DownloadTex : public DownloadAssets {
   public:
    using DownloadAssets::DownloadAssets;
    std::function<void(Sprite)> OnComplete;

   protected:
    void DoRequestDownload() override;
  };

  class DownloadVideoClip : public DownloadAssets {
   public:
    using DownloadAssets::DownloadAssets;
    std::string shortPath;
    std::function<void(std::string fullPath)> OnComplete;

   protected:
    void DoRequestDownload() override;
  };

  // An advert of the server's list, still to be downloaded.
  AdAsset(const AdGetData::AdsInfor& infor, std::string videoShortPath, SafeCallBack& host,
          bool enableLog);
  // A stored advert, which can be shown at once.
  AdAsset(Sprite storedIcon, Sprite storedBanner, std::string videoFullPath, std::string title,
          std::string link);

  void RequestDownload();

  const Sprite& Icon() const { return icon; }
  const Sprite& Banner() const { return banner; }
  const std::string& FullPathVideoClip() const { return fullPathVideoClip; }
  const std::string& NameGame() const { return nameGame; }
  const std::string& UrlGame() const { return urlGame; }
  bool Able() const { return able; }
  bool IsDownloading() const { return isDownloading; }

  // Runs once, when the last piece arrives.
  Callback OnAble;

 private:
  enum Piece { kIcon, kBanner, kVideo, kPieceCount };

  void SetIcon(Sprite sprite);
  void SetBanner(Sprite sprite);
  void SetUrlVideoClip(std::string fullPath);
  void Check(Piece piece);

  Sprite icon;
  Sprite banner;
  std::string fullPathVideoClip;
  std::string nameGame;
  std::string urlGame;
  bool able = false;
  std::array<bool, kPieceCount> checks{};
  bool isDownloading = false;
  std::optional<DownloadTex> downloadIcon;
  std::optional<DownloadTex> downloadBanner;
  std::optional<DownloadVideoClip> downloadVideoClip;
};

}  // namespace ORU::Ads
