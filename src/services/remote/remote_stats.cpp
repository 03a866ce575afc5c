/*
 * Declares every visited member as an optional field under its document key.
 */
#include "services/remote/remote_stats.h"

#include "engine/data/codecs.h"

namespace ORU::Remote {

void RemoteStats::Describe(Fields& fields) {
  VisitFields([&fields](std::string_view key, auto& member) { fields.Optional(key, member); });
}

}  // namespace ORU::Remote
