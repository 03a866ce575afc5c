/*
 * Creates the three local services at one pace and provides them under their interface types. The
 * struct keeps the concrete types, through which a caller can steer, inspect and settle them.
 */
#include "sdk/stand_ins.h"

#include "engine/core/services.h"

namespace Sdk {

StandIns::StandIns(Engine::Pace pace)
    : adNetwork(std::make_shared<LocalAdNetwork>(pace)),
      analytics(std::make_shared<LocalAnalytics>(pace)),
      messaging(std::make_shared<LocalMessaging>(pace)) {
  Engine::Services::Provide<AdNetwork>(adNetwork);
  Engine::Services::Provide<Analytics>(analytics);
  Engine::Services::Provide<Messaging>(messaging);
}

void StandIns::Settle() const {
  adNetwork->Settle();
  analytics->Settle();
  messaging->Settle();
}

}  // namespace Sdk
