/*
 * Keeps a title-screen friend moving. When enabled it loops a base animation, and a friend with an
 * act in the table then waits a random while, performs and goes back to idling. The end of each
 * act starts the next wait, and hiding the object kills a wait that is pending.
 */
#include "shell/intro/main_menu_character.h"

#include <map>

#include "engine/data/scenes.h"
#include "shell/character_animations.h"
#include "shell/character_names.h"
#include "shell/scene_names.h"

namespace {

using Animations = CharacterSpineAnimations;

constexpr float kMinIdleSeconds = 2, kMaxIdleSeconds = 5;

const std::map<std::string, MenuActor::Act> kActsByName = {
    {CharacterNames::TOBRIK, {Animations::EXCITED, Animations::EXCITED}},
    {CharacterNames::DUMKA, {Animations::ORDER1}},
    {CharacterNames::MERIN, {Animations::ORDER2}},
    {CharacterNames::SORLE, {Animations::HAMMER_STRIKE, Animations::HAMMER_STRIKE}},
};

}  // namespace

void MainMenuCharacter::Describe(Fields& fields) {
  fields.Required("_characterName", _characterName);
}

void MainMenuCharacter::Awake() {
  _characterSpineControl = GetComponent<ORU::Animation::AnimationSpineController>();
  _characterSpineControl->InitValue();
}

void MainMenuCharacter::OnEnable() {
  const bool waves = _characterName == CharacterNames::JUV;
  SetCharacterAnimation(waves ? Animations::WAVING : Animations::IDLE, true);
  SetRandomAnim();
}

void MainMenuCharacter::SetRandomAnim() {
  const auto act = kActsByName.find(_characterName);
  // A friend without an act, such as the one that waves, simply keeps its loop.
  if (act == kActsByName.end() || Scenes::ActiveName() != SceneNames::kIntro) return;
  // The callback may hold the iterator because the table is constant and lasts as long as the
  // program, which also gives Perform the lifetime it asks of an act.
  _pause = Delay(this, Random::Range(kMinIdleSeconds, kMaxIdleSeconds), [this, act] {
    Perform(act->second, [this] {
      SetCharacterAnimation(Animations::IDLE, true);
      SetRandomAnim();
    });
  });
}
