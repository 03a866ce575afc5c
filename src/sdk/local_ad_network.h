#pragma once

#include <memory>
#include <set>

#include "engine/io/worker.h"
#include "sdk/ad_network.h"

namespace Sdk {

// Stands in for the ad network. Its adverts are the game's own picture cards, which link nowhere.
// As with a real network, every event comes from a thread of its own.
class LocalAdNetwork : public AdNetwork {
 public:
  enum class Step { Initialize, Load, Show, Reward };

  // What the network has been asked for.
  struct Load {
    AdFormat format;
    std::string unitId;
  };
  struct Record {
    RequestConfiguration configuration;
    bool isInitialized = false;
    bool pausesAppOnIos = false;
    AdSize bannerSize = AdSize::SmartBanner;
    std::vector<Load> loads;
  };

  // What the network shares with its adverts, which may outlive it.
  struct Core {
    explicit Core(Engine::Pace pace) : events(pace) {}

    std::set<Step> failing;
    Record record;
    Engine::Worker events;
  };

  static constexpr const char* kAdapterName = "LocalPictureCards";
  static constexpr const char* kBannerTemplate = "templates/local_adverts/banner";
  static constexpr const char* kCardTemplate = "templates/local_adverts/card";

  explicit LocalAdNetwork(Engine::Pace pace) : _core(std::make_shared<Core>(pace)) {}

  std::string TestAppId(AdPlatform platform) const override;
  std::string TestUnitId(AdFormat format, AdPlatform platform) const override;
  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void Initialize(InitializationCallback onComplete) override;
  void SetIosAppPauseOnBackground(bool pause) override { _core->record.pausesAppOnIos = pause; }
  std::unique_ptr<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position,
                                           AdEvents events) override;
  std::unique_ptr<Ad> CreateFullScreenAd(AdFormat format, std::string unitId,
                                         AdEvents events) override;

  // Makes that step fail, or work again, from now on. A load with no unit id always fails.
  void SetFailing(Step step, bool isFailing = true);
  const Record& Recorded() const { return _core->record; }
  void Settle() { _core->events.Settle(); }

 private:
  std::shared_ptr<Core> _core;
};

}  // namespace Sdk
