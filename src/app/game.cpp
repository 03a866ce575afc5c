#include "app/game.h"

#include "app/sprite_swarm.h"
#include "engine/core/services.h"
#include "engine/data/registry.h"
#include "platform/sdl_typeface.h"

namespace App {

void AssembleGame(const Installation& installation) {
  Services::Provide<Typeface>(
      std::make_shared<Platform::SdlTypeface>(installation.baked / "font.ttf"));

  Registry& registry = Registry::Get();
  registry.Add<SpriteSwarm>();
}

}  // namespace App
