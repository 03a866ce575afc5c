// The controller's part in the seating: friends dragged into tents, and the celebration.
#include <cmath>

#include "levels/level5/character.h"
#include "levels/level5/level5_controller.h"
#include "levels/level5/pointer_follow.h"
#include "levels/level5/tent.h"
#include "shell/audio/audio_manager.h"
#include "shell/character_animations.h"
#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/star_increase.h"
#include "shell/kit/reward_stars.h"

namespace Level5 {

namespace {

using Anim = CharacterSpineAnimations;

// Length of the second leg, from the centre to the tent's entrance. The first leg is timed from
// its distance in RunIntoTent.
constexpr float kRunToTentSeconds = 0.6f;
// The values from here to kLeaveAt are seconds from the start of the celebration, not pauses. The
// sequence waits for the differences between neighbours, so they must stay in rising order.
constexpr float kConfettiAt = 1;
constexpr float kStarsHopAt = 2;
constexpr float kStarsFlyAt = 3;
constexpr float kStarsHideAt = 4.5f;
constexpr float kLeaveAt = 7.5f;
// Counted from the burst itself: confetti let off at 1 s is gone at 5 s, before the scene is left
// at 7.5 s.
constexpr float kConfettiLife = 4;
constexpr float kStarHopHeight = 2;
constexpr float kStarHopSeconds = 0.3f;
constexpr float kStarFlySeconds = 1;
// Equal to kStarFlySeconds, so the stars are paid as they land; change the two together.
constexpr float kPayDelay = 1;

void PlaySeatedVoice(const Character& character) {
  const bool firstLine = Random::Range(0, 2) == 1;
  if (character.object().Name() == "Juv") {
    firstLine ? AudioManager::PlayILikeItGirlVoice() : AudioManager::PlayMainmenu_Voice0();
  } else {
    firstLine ? AudioManager::PlayILikeItBoyVoice() : AudioManager::PlayMainmenu_Voice3();
  }
}

// DUMKA gets RUN_C whatever the draw says; the others get either run.
const char* RunAnimation(const Character& character) {
  const bool happy = Random::Range(0, 2) == 1;
  return happy && character.CharacterName() != "DUMKA" ? Anim::RUN_HAPPY : Anim::RUN_C;
}

}  // namespace

void Level5_Controller::DragCharacter(Ref<SceneObject> character) {
  if (!character) return;
  character->SetParent(_dragParent);
  curScreenPoint = {Input::PointerPosition(), 0};
  const Ref<Character> dragged = character->GetComponent<Character>();
  dragged->AllowDrag(false);
  FollowPointer(character->transform(), Vec2(curScreenPoint));
}

// A seated friend is left alone, since ResetPos would pull it out of its run to the tent. This
// relies on DropCharacter having set the mark before the end of the drag is handled.
void Level5_Controller::EndDragCharacter(Ref<SceneObject> character) {
  if (!character) return;
  const Ref<Character> dragged = character->GetComponent<Character>();
  if (!dragged->IsInPos()) dragged->ResetPos();
}

// Seats a friend in a tent and starts its run. Every refusal returns before anything is changed,
// so a friend turned away by a full tent is still unplaced and EndDragCharacter sends it back.
void Level5_Controller::DropCharacter(const PointerEvent& eventData, Ref<SceneObject> tentObject) {
  const Ref<SceneObject> dragged = eventData.pointerDrag;
  if (!dragged || !tentObject) return;
  const Ref<Character> character = dragged->GetComponent<Character>();
  const Ref<Tent> tent = tentObject->GetComponent<Tent>();
  if (!character || !tent) return;
  // A friend's id is negative until it takes the id of its tent, so an id of 0 or more also means
  // it is taken.
  if (character->IsInPos() || character->Id() >= 0 || tent->IsFull()) return;

  // The marks are set before CheckAllCharacterIsInPos below, which must count this friend too;
  // otherwise the last one seated would not start the celebration.
  character->SetId(tent->Id());
  character->SetIsInPos(true);
  character->AllowDrag(false);

  // The count before the raise is the index of the next free seat: with two friends inside, the
  // third takes child 2. Raising the count first would skip a seat.
  const Ref<SceneObject> seat = SeatRow(*tentObject)->Child(tent->CountCharacter());
  seat->GetComponent<Image>()->SetSprite(_starSprite);
  tent->SetCountCharacter(tent->CountCharacter() + 1);
  _turtorial->StopTurtorial();

  const TentSO::Tent& look = _tentScriptableObject->Find(tent->Id());
  // The tent stands open from the drop until the runner gets in, when RunIntoTent swaps in the
  // closed sprite. Both lists are read by skin id with at(), which throws if the skin has no
  // entry.
  TentLook(*tentObject, tent->Id())->SetSprite(look.openTentSpriteList.at(tent->SkinId()));
  dragged->SetParent(_spawnParent);

  // The celebration's clock starts at the last drop, not at the arrival, so its first seconds
  // overlap the last friend's run.
  CheckAllCharacterIsInPos();
  PlaySeatedVoice(*character);
  character->SetCharacterAnimation(RunAnimation(*character), true);
  // A move of 0 seconds puts the friend back at its starting place, and the run begins from there
  // on completion.
  Move(character, character->DefaultPos(), 0).OnComplete(this, [this, character, tentObject] {
    RunIntoTent(*character, tentObject);
  });
}

// Runs in two legs: level to x = 0, then to the tent's entrance, where the friend is hidden and
// the tent closed.
void Level5_Controller::RunIntoTent(Character& character, Ref<SceneObject> tentObject) {
  // The callbacks fire after this call has returned, so they hold a Ref of their own, not the
  // reference parameter.
  const Ref<Character> runner = &character;
  // _distance serves as a speed, in units per second, which gives friends from near and far the
  // same pace: from x = -6 with _distance 3 the leg takes 2 s. It must not be 0.
  const float runToZero = std::abs(character.DefaultPos().x) / _distance;
  // A scale of -1 mirrors the friend to face right, towards the centre; one that starts on the
  // right keeps its scale.
  if (character.DefaultPos().x < 0) character.transform().SetLocalScale({-1, 1, 1});
  MoveX(runner, 0, runToZero).OnComplete(this, [this, runner, tentObject] {
    // The tent was there at the drop but may be gone by now; the run then ends at the centre.
    if (!tentObject) return;
    // The friend stands at x = 0 here, so the sign of the tent's x alone tells which way to face.
    // A tent at exactly 0 counts as left.
    const bool tentOnRight = tentObject->transform().Position().x > 0;
    runner->transform().SetLocalScale(tentOnRight ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
    const Vec3 entrance = Entrance(*tentObject)->transform().Position();
    Move(runner, entrance, kRunToTentSeconds).OnComplete(this, [this, runner, tentObject] {
      if (!tentObject) return;
      const Ref<Tent> tent = tentObject->GetComponent<Tent>();
      const TentSO::Tent& look = _tentScriptableObject->Find(tent->Id());
      TentLook(*tentObject, tent->Id())->SetSprite(look.closeTentSpriteList.at(tent->SkinId()));
      runner->object().Hide();
    });
  });
}

// Starts the celebration once each friend in the list is seated, and does nothing for an empty
// list, which would otherwise pass the loop at once.
void Level5_Controller::CheckAllCharacterIsInPos() {
  if (_characterList.empty()) return;
  for (const Ref<Character>& character : _characterList) {
    if (!character->IsInPos()) return;
  }
  // The waits add up to the moments above: 1, then 1 more to 2, 1 to 3, 1.5 to 4.5 and 3 to 7.5 s.
  Sequence(this)
      .Call([] { GameManager::Ins->ShowBlockElementPanel(); })
      .Wait(kConfettiAt)
      .Call([this] { BurstConfetti(); })
      .Wait(kStarsHopAt - kConfettiAt)
      .Call([this] {
        _starContainer->Show();
        HopRewardStars(*_starContainer, kStarHopHeight, kStarHopSeconds);
        AudioManager::PlayStarSound();
      })
      .Wait(kStarsFlyAt - kStarsHopAt)
      .Call([this] { FlyStarsToCounter(); })
      .Wait(kStarsHideAt - kStarsFlyAt)
      .Call([this] { PutRewardStarsBack(*_starContainer, _starPosContainer); })
      .Wait(kLeaveAt - kStarsHideAt)
      .Call([] { GameManager::Ins->LoadMainMenuScene(); });
}

// Lets off one burst at each of the container's first two children, which serve as markers for the
// places.
void Level5_Controller::BurstConfetti() {
  for (int i = 0; i < 2; ++i) {
    const Vec3 where = _confettiContainer->Child(i)->transform().Position();
    const Ref<SceneObject> burst = Instantiate(_confettiDirection, _confettiContainer, where);
    // The second burst is turned the other way about y, so a prefab angle of 90 becomes -90 and
    // the two mirror each other.
    if (i == 1) {
      Vec3 angles = burst->transform().EulerAngles();
      angles.y = -angles.y;
      burst->transform().SetEulerAngles(angles);
    }
    burst->GetComponent<ParticleSystem>()->Play();
    Delay(burst, kConfettiLife, [burst] { burst->Destroy(); });
  }
}

// Sends the stars to the counter, each fading over the whole flight so that it is invisible on
// landing.
void Level5_Controller::FlyStarsToCounter() {
  const Vec3 counter = _starCountGO->transform().Position();
  for (const Ref<SceneObject>& star : _starContainer->Children()) {
    const Ref<Image> image = star->GetComponent<Image>();
    Move(star, counter, kStarFlySeconds).OnStart(this, [image] {
      Fade(image, 0, kStarFlySeconds);
    });
  }
  // Paid once for the whole set, outside the loop; inside it, the reward would be multiplied by
  // the number of stars.
  Delay(this, kPayDelay, [] { StarIncrease::IncreaseStar(kRewardStars); });
}

}  // namespace Level5
