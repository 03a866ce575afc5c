#include "app/game.h"

#include "app/playground.h"
#include "app/sprite_swarm.h"
#include "engine/core/services.h"
#include "engine/data/registry.h"
#include "platform/sdl_typeface.h"
#include "sdk/components.h"
#include "services/components.h"
#include "shell/components.h"
#include "toolkit/components.h"

namespace App {

void AssembleGame(const Installation& installation) {
  Services::Provide<Typeface>(
      std::make_shared<Platform::SdlTypeface>(installation.baked / "font.ttf"));

  Registry& registry = Registry::Get();
  Sdk::RegisterComponents(registry);
  ORU::RegisterComponents(registry);
  ORU::OnlineServices::RegisterComponents(registry);
  Shell::RegisterComponents(registry);
  registry.Add<Playground, SpriteSwarm>();
}

}  // namespace App
