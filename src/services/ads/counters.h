#pragma once

#include <limits>

#include "engine/core/services.h"
#include "engine/io/key_value_store.h"
#include "engine/prelude.h"

// The counts of adverts shown and clicked, which outlive the run.
namespace ORU::Ads::Counters {

inline int Read(const char* key) { return Services::Get<KeyValueStore>().GetInt(key); }

inline void Raise(const char* key) {
  const int count = Read(key);
  if (count == std::numeric_limits<int>::max()) return;
  Services::Get<KeyValueStore>().SetInt(key, count + 1);
}

}  // namespace ORU::Ads::Counters
