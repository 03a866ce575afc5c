/*
 * Sets the frame rate and touch mode, then loads the remote document and keeps its flag that
 * blocks interstitials. MayShowInterstitial reads that flag through `Instance`, and without an
 * instance nothing is blocked.
 */
#include "shell/online/remote_config_manager.h"

#include "engine/core/application.h"
#include "services/ads/ads_manager.h"
#include "services/remote/remote_config_manager.h"

namespace {

using Client = ORU::Remote::RemoteConfigManager;

constexpr int kFrameRate = 60;

}  // namespace

bool RemoteConfigManager::MayShowInterstitial() {
  return ORU::Ads::AdsManager::Instance().HasInters() &&
         !(Instance && Instance->isBlockRequest_Server);
}

void RemoteConfigManager::Describe(Fields& fields) {
  fields.Required("_packageName", _packageName);
}

void RemoteConfigManager::Awake() {
  TakeSlot(Instance);
  Application::SetTargetFrameRate(kFrameRate);
  Input::SetMultiTouch(false);
}

void RemoteConfigManager::Start() {
  // Listening starts before Init, so that no result can come before there is a listener.
  Client::OnLoadDone.Add(this, &RemoteConfigManager::OnLoadDone);
  Client::Init(*this, _packageName);
}

void RemoteConfigManager::OnLoadDone(bool isSuccess) {
  // Cleared before the early return, so a failed load leaves interstitials allowed.
  isBlockRequest_Server = false;
  if (!isSuccess) return;
  const ORU::Remote::RemoteStats& stats = *Client::Instance()->RemoteStats();
  Log::Info("custom stat {}", stats.CustomStats());
  Log::Info("block request {}", stats.IsBlockRequest() ? "True" : "False");
  isBlockRequest_Server = stats.IsBlockRequest();
}
