#include "toolkit/common/ddol.h"

namespace ORU::Common {

DDOL& DDOL::Instance() {
  Setup();
  return *_instance;
}

void DDOL::Setup() {
  if (_instance) return;
  const auto host = Engine::SceneObject::Create("DDOL");
  _instance = host->AddComponent<DDOL>();
  host->KeepAcrossScenes();
}

}  // namespace ORU::Common
