/*
 * Gives a run its typeface and the component types that its scenes are built from. AssembleGame
 * loads the font from the baked folder, then passes one shared registry to the registration
 * function of each part of the game. It has to run before a scene is loaded, because a scene's
 * components are looked up by what has been registered. A new level needs its header and its call
 * here.
 */
#include "app/game.h"

#include "engine/core/services.h"
#include "engine/data/registry.h"
#include "engine/prelude.h"
#include "levels/level1/components.h"
#include "levels/level2/components.h"
#include "levels/level3/components.h"
#include "levels/level4/components.h"
#include "levels/level5/components.h"
#include "levels/level6/components.h"
#include "levels/level7/components.h"
#include "levels/level8/components.h"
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
  Level1::RegisterComponents(registry);
  Level2::RegisterComponents(registry);
  Level3::RegisterComponents(registry);
  Level4::RegisterComponents(registry);
  Level5::RegisterComponents(registry);
  Level6::RegisterComponents(registry);
  Level7::RegisterComponents(registry);
  Level8::RegisterComponents(registry);
}

}  // namespace App
