#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class AdPlatform { Android, Ios };
enum class AdSize { SmartBanner, Banner, IabBanner, Leaderboard };
enum class AdPosition { Top, Bottom };
enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

struct AdRequest {
  std::vector<std::string> keywords;
};

struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
};

struct AdapterStatus {
  std::string name;
  bool isReady = false;
};

// What an impression earned, and the mediation adapter that served its advert.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;
  AdPrecision precision = AdPrecision::Unknown;
  std::string mediationAdapterClassName;
};

// The handlers of one advert. Each may be empty, and each is called on a thread of the network.
struct AdEvents {
  std::function<void()> onLoaded;
  std::function<void(std::string error)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(std::string error)> onFailedToShow;
  std::function<void()> onRewardEarned;
  std::function<void()> onClosed;
  std::function<void(AdValue)> onPaid;
};

// One advert. A full-screen one can be shown once, and stays on screen even if this is destroyed.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual std::string ToString() const = 0;
};

// A strip that is on screen while it is both loaded and shown. Destroying it takes it away.
class BannerView : public Ad {
 public:
  virtual void Hide() = 0;
  virtual float HeightInPixels() const = 0;
};

// The outside ad network. A service, to be called from the main loop only.
class AdNetwork {
 public:
  using InitializationCallback = std::function<void(std::vector<AdapterStatus>)>;

  virtual ~AdNetwork() = default;

  // The identifiers that the network publishes for testing.
  virtual std::string TestAppId(AdPlatform platform) const = 0;
  virtual std::string TestUnitId(AdFormat format, AdPlatform platform) const = 0;

  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  // The callback runs on a thread of the network.
  virtual void Initialize(InitializationCallback onComplete) = 0;
  virtual void SetIosAppPauseOnBackground(bool pause) = 0;

  virtual std::unique_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                                   AdPosition position, AdEvents events) = 0;
  virtual std::unique_ptr<Ad> CreateFullScreenAd(AdFormat format, std::string unitId,
                                                 AdEvents events) = 0;
};

}  // namespace Sdk
