/*
 * Plays the friends' animations and voices and keeps the idle hint going.
 * CharacterFunnyAfterChooseItem answers a confirmed step, while CelebrateSnowMan follows the last
 * one and ends in the win. The hint is a loop of its own: MoveSpinningWoodTurtorial waits 4 s,
 * SweepHint shows the hand or skips a turn, and the wait starts over until SweepHint finds no
 * unfinished ball.
 */
#include "levels/level8/level8_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/gameplay/game_manager.h"
#include "toolkit/tutorial/hand_sweep.h"

// The friends' part in the snowman level: reactions, the final cheer, and the hint on the balls.

namespace Level8 {
namespace {

using Anim = CharacterSpineAnimations;

constexpr float kRunInSeconds = 1.8f;
constexpr float kVoiceAfter = 2;
constexpr float kWinAfter = 4;
constexpr float kHintWait = 4;

const char* CheerOf(CharacterNameEnums name, int draw) {
  // The draw must be 0 to 2, as std::array's operator[] does no range check.
  switch (name) {
    case CharacterNameEnums::JUV:
      return std::array{Anim::CLAP_HAND, Anim::CHEER, Anim::POSE_1}[draw];
    case CharacterNameEnums::SORLE:
      return std::array{Anim::CLAP_HAND, Anim::TAKE_A_PHOTO, Anim::JUMP_CHEER}[draw];
    case CharacterNameEnums::MERIN:
      return std::array{Anim::CLAP_HAND, Anim::JUMP_CHEER, Anim::POSE_1}[draw];
    default:
      return std::array{Anim::CLAP_HAND, Anim::POSE_1, Anim::JUMP_CHEER}[draw];
  }
}

}  // namespace

void Level8_Controller::CharacterFunnyAfterChooseItem() {
  const char* animation = Anim::SPECIAL;
  // Half the calls give SPECIAL with the howl; the other half share four animations, so each of
  // those comes up one time in eight.
  if (Random::Range(0, 2) == 0) {
    AudioManager::PlayTobrikHowlingVoice();
  } else {
    const int draw = Random::Range(0, 4);
    AudioManager::PlayPickItems();
    animation = std::array{Anim::CHEER, Anim::JUMP_WIN, Anim::CLAP_HAND, Anim::IDLE_LAUGH}[draw];
  }
  _character->PlayCharacterAnimation(
      animation, false, false,
      WhileAlive(_character, [character = _character] { character->PlayIdleAnimation(); }));
}

void Level8_Controller::CelebrateSnowMan() {
  _itemGlowingParticleSystem->Play();
  const auto friends = _characterContainer->Children();
  for (int i = 0; i < std::ssize(friends); ++i) {
    const Ref<Character> friendOf = friends[i]->GetComponent<Character>();
    friendOf->PlayRunAnimation();
    // Friend i runs to place i, which OnFieldsBound has made sure exists.
    Move(friends[i], _characterPosContainer->Child(i)->transform().Position(), kRunInSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(friendOf, [friendOf] {
          friendOf->PlayCharacterAnimation(
              CheerOf(friendOf->CharacterNameEnum(), Random::Range(0, 3)), true);
        });
  }
  // Both delays count from the start of the run: the voice comes 0.2 s after the friends arrive at
  // 1.8 s, the win 2 s after the voice.
  Delay(this, kVoiceAfter, [] { AudioManager::PlayAllILikeItVoice(); });
  Delay(this, kWinAfter, [] { GameManager::Ins->WinningState(); });
}

void Level8_Controller::MoveSpinningWoodTurtorial() {
  // Drops a wait that is still pending, so at most one runs at a time.
  _hintWait.Kill();
  _hintWait = Delay(this, kHintWait, [this] { SweepHint(); });
}

// The hand shows how to rub the ball, unless the child is at it already.
void Level8_Controller::SweepHint() {
  const Ref<MakeSnowBigger> ball = _bigSnowCount == 0   ? _snowBall0
                                   : _bigSnowCount == 1 ? _snowBall1
                                                        : nullptr;
  // Returning without a new wait ends the loop; MakeSnowBallBigger starts it again for the second
  // ball.
  if (!ball || ball->IsDone()) return;
  const Ref<SceneObject> hint = ball->object().Child(1);
  const ORU::Tutorial::HandSweep sweep(hint->Child(2), hint->Child(0), hint->Child(1));
  if (ball->IsDrag()) {
    sweep.Stop();
    return MoveSpinningWoodTurtorial();
  }
  sweep.ShowOnce(this, [this] { MoveSpinningWoodTurtorial(); });
}

}  // namespace Level8
