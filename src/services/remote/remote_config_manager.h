#pragma once

#include <optional>
#include <string>

#include "services/remote/remote_stats.h"

namespace ORU::Remote {

enum class RemoteState { NotYetInit, Processing, ReadyToUse, LoadFail };

// Downloads the remote configuration document; a settings asset.
class RemoteConfigManager {
 public:
  static constexpr const char* kAssetName = "Config manager";

  // Raised at the end of each download, with true on success.
  static inline StaticEvent<bool> OnLoadDone;

  // Starts one download, which ends silently if `host` goes first.
  static void Init(Component& host, const std::string& packageName);
  // Null, with a warning, before `Init`.
  static RemoteConfigManager* Instance();
  static RemoteState State();
  static void SetState(RemoteState state);

  void Describe(Fields& fields);
  // Those of the last successful download, else the asset's own, else null.
  const Remote::RemoteStats* RemoteStats() const;

  // The server's address, without a path; empty switches the download off.
  std::string server;

 private:
  // The end of a download that was tried, which logs a failure.
  static void Finish(bool ok);
  static void End(bool ok);
  bool Read(const std::string& document);
  std::string url() const { return server + "/GameConfigs/"; }

  std::optional<Remote::RemoteStats> remoteStats;
};

// A settings asset for authoring a document.
class RemoteConfigCreator {
 public:
  void Describe(Fields& fields);
  const RemoteStats& Stats() const { return stats; }

  std::string Path;

 private:
  RemoteStats stats;
};

}  // namespace ORU::Remote
