/*
 * Loads the settings asset, downloads a newer document for the game's package and keeps the parsed
 * result in that asset. Asset and state live in one slot per run. Each path out of Init, with or
 * without a download, ends in End, which sets the state and tells the listeners.
 */
#include "services/remote/remote_config_manager.h"

#include "engine/data/codecs.h"
#include "engine/io/json_record.h"
#include "services/remote/web_lib.h"
#include "toolkit/common/load_source.h"

namespace ORU::Remote {
namespace {

struct Slot {
  std::shared_ptr<RemoteConfigManager> instance;
  RemoteState state = RemoteState::NotYetInit;
};

Slot& Shared() { return PerRun<Slot>(); }

}  // namespace

void RemoteConfigManager::Init(Component& host, const std::string& packageName) {
  const auto asset = Common::LoadSource::LoadObject<RemoteConfigManager>(kAssetName);
  // Published before the download, so that Instance already offers the asset's own stats
  // meanwhile.
  Shared().instance = asset;
  SetState(RemoteState::Processing);
  if (!asset) {
    Log::Error("Missing {} SO in Resources folder", kAssetName);
    return Finish(false);
  }
  // A game may ship without this server: no fault, so it is said as news, and nothing is sent.
  if (asset->server.empty()) {
    Log::Info("The remote configuration is off: no server is configured");
    return End(false);
  }
  WebLib::GetTextServer(
      asset->url() + packageName + ".txt", host,
      [asset](bool ok, const std::string& text) { Finish(ok && asset->Read(text)); });
}

bool RemoteConfigManager::Read(const std::string& document) {
  try {
    // A parse error throws before the assignment, so the earlier stats survive a bad document. The
    // class name is qualified because the method RemoteStats hides it here.
    remoteStats = FromJson<Remote::RemoteStats>(document);
    return true;
  } catch (const JsonError& error) {
    Log::Warning("The remote configuration cannot be read: {}", error.what());
    return false;
  }
}

void RemoteConfigManager::Finish(bool ok) {
  if (!ok) Log::Info("Unable to get the stats on the server");
  End(ok);
}

void RemoteConfigManager::End(bool ok) {
  // Set before the event, so that listeners asking for State see the outcome.
  SetState(ok ? RemoteState::ReadyToUse : RemoteState::LoadFail);
  OnLoadDone.Raise(ok);
}

RemoteConfigManager* RemoteConfigManager::Instance() {
  if (!Shared().instance) Log::Warning("Call methob 'Init' First");
  return Shared().instance.get();
}

RemoteState RemoteConfigManager::State() { return Shared().state; }

void RemoteConfigManager::SetState(RemoteState state) { Shared().state = state; }

void RemoteConfigManager::Describe(Fields& fields) {
  fields.Required("server", server);
  fields.Optional("remoteStats", remoteStats);
}

const RemoteStats* RemoteConfigManager::RemoteStats() const {
  if (remoteStats) return &*remoteStats;
  Log::Info("Null stats");
  return nullptr;
}

void RemoteConfigCreator::Describe(Fields& fields) {
  fields.Optional("stats", stats);
  fields.Optional("Path", Path);
}

}  // namespace ORU::Remote
