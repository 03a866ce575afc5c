/*
 * Gives the engine's registry what the shell contributes: its component types, the saved-data
 * settings and two asset checks. The checks hold the names used in code against the assets, one
 * for sounds and one for the friends' animations.
 */
#include "shell/components.h"

#include "engine/data/registry.h"
#include "shell/audio/audio_manager.h"
#include "shell/character.h"
#include "shell/gameplay/game_manager.h"
#include "shell/intro/choose_level.h"
#include "shell/intro/intro_manager.h"
#include "shell/intro/intro_video_controller.h"
#include "shell/intro/main_menu_character.h"
#include "shell/kit/accept_button.h"
#include "shell/kit/back_button.h"
#include "shell/kit/item_drag.h"
#include "shell/kit/item_types.h"
#include "shell/kit/markers.h"
#include "shell/kit/tutorial_drivers.h"
#include "shell/load_scene_anim.h"
#include "shell/online/remote_config_manager.h"
#include "shell/prototype/item_controller.h"
#include "shell/prototype/line.h"
#include "shell/save/local_data_manager.h"

void Shell::RegisterComponents(Registry& registry) {
  using namespace ItemDragDropController;

  registry.Add<AudioManager, GameManager, LoadSceneAnim, RemoteConfigManager>();
  registry.Add<ChooseLevel, IntroManager, IntroVideoController, MainMenuCharacter>();
  registry.Add<AcceptButton, BackButton, Character, ItemDrag, ItemTypes>();
  registry.Add<DragDropTurtorial, GameTurtorialManagers, PointToObjectTurtorial>();
  registry.Add<PlayerController, PlayerDatabase, TargetSliced>();
  registry.Add<Item, ItemController, Line>();

  // Registered under its resource name as settings, unlike the components above, which are added
  // by type alone.
  registry.AddSettings<LocalDataManager>(LocalDataManager::kResourceName);
  // Both checks are passed as functions and do not run here, so they must stay callable without an
  // object.
  registry.AddCheck(SoundTable::Check);
  registry.AddCheck(CharacterSpineAnimations::CheckRig);
}
