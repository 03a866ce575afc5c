#pragma once

#include <string>

#include "engine/prelude.h"

// Fetches the remote document and keeps the one value that the game uses. It sits on an object
// that is kept across scenes, so the value is there whenever a level ends.
class RemoteConfigManager : public Component {
 public:
  static inline Ref<RemoteConfigManager> Instance;

  // An interstitial is ready, and the remote document does not forbid it.
  static bool MayShowInterstitial();

  void Describe(Fields& fields) override;

  bool isBlockRequest_Server = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLoadDone(bool isSuccess);

  std::string _packageName;
};
