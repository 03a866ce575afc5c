// The rounds of the butterfly meadow: a friend's wish, the hunt, and the celebration of a catch.
#include <algorithm>

#include "levels/level2/butterfly.h"
#include "levels/level2/butterfly_names.h"
#include "levels/level2/level2_controller.h"
#include "levels/level2/racket.h"
#include "levels/level2/racket_so.h"
#include "levels/level2/special_butterfly_so.h"
#include "levels/level2/spider.h"
#include "shell/audio/audio_manager.h"
#include "shell/character_animations.h"
#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/star_increase.h"

namespace Level2 {
namespace {

using ORU::Animation::AnimationSpineController;

// ShowCharacterChoosing starts no further round once _characterList is empty, so the list needs at
// least this many friends for the level to reach its win.
constexpr int kRounds = 3;
// Added to the player's count for each right catch, however many star objects _starContainer
// shows.
constexpr int kStarsForACatch = 3;
// The net needs 0.3 s to swing and 0.1 s to pull the butterfly into its hoop, so both are over
// when the catch is judged.
constexpr float kCatchJudgedAfter = 1;

// Friends stand below the screen until they rise to y 0.
constexpr float kCharacterHiddenY = -588;
constexpr Vec2 kBubbleBesideFriend{220, 620};
// Only y changes: the bubble slides from (220, 620) to (220, 200) and stays there as a reminder
// during the hunt.
constexpr float kBubbleDuringHunt = 200;
constexpr float kRiseSeconds = 0.2f;

// In world units, since it is added to the world height of the hoop point.
constexpr float kEscapeAboveHoop = 2;
constexpr float kEscapeSeconds = 0.2f;
constexpr float kNetRestsAfterEscape = 0.5f;

constexpr Vec2 kBottleRest{300, -200};
// The stopper waits here above the bottle; moving it down to y 0 closes it.
constexpr Vec2 kStopperOpen{0, 100};
constexpr Vec2 kBesideBottle{-300, -200};

Ref<AnimationSpineController> SpineOf(Ref<SceneObject> character) {
  return character->GetComponentInChildren<AnimationSpineController>();
}

}  // namespace

// Starts a round. A friend is drawn and taken off the list, so no entry is drawn twice, and the
// sequence then clears the last round's special butterflies, spawns the new ones, lets the friend
// show its wish and opens the hunt. With the list empty it only hides the last friend.
void Level2_Controller::ShowCharacterChoosing() {
  if (!_characterChoosingPanel) return;
  if (_chosenCharacter) _chosenCharacter->Hide();
  if (_characterList.empty()) return;
  const int drawn = Random::Range(0, static_cast<int>(_characterList.size()));
  _chosenCharacter = _characterList[drawn];
  _characterList.erase(_characterList.begin() + drawn);
  const Ref<SceneObject> character = _chosenCharacter;
  const Ref<AnimationSpineController> spine = SpineOf(character);
  spine->InitValue(nullptr);

  Sequence(this)
      .Call([this, character, spine] {
        if (_characterContainer->IsActive()) _characterContainer->Hide();
        if (_thinkingContainer->IsActive()) _thinkingContainer->Hide();
        SetCharacterAnimation(spine, CharacterSpineAnimations::IDLE, true);
        // The friend is moved while its container is hidden, so the jump to below the screen is
        // not seen. The rise later starts from here.
        character->rect().SetAnchoredPosition({0, kCharacterHiddenY});
        _thinkingContainer->rect().SetAnchoredPosition(kBubbleBesideFriend);
        // The wished butterfly and the decoys of the last round go; the others fly all level.
        std::erase_if(_butterflyList, [](const Ref<Butterfly>& butterfly) {
          if (!butterfly || !butterfly->IsSpecial()) return false;
          butterfly->object().Destroy();
          return true;
        });
      })
      .Call([this] { SpawnNewButterfly(); })
      .Call([this, character] {
        if (!_characterContainer->IsActive()) _characterContainer->Show();
        if (!character->IsActive()) character->Show();
      })
      .Append(AnchorMoveY(character, 0, kRiseSeconds))
      .Wait(0.2f)
      .Call([this, character] {
        // Set before the bubble is shown, so that it grows from nothing instead of flashing up at
        // the size it had in the last round.
        _thinkingContainer->transform().SetLocalScale(0);
        if (!_thinkingContainer->IsActive()) _thinkingContainer->Show();
        if (character->Name() == "Juv") {
          AudioManager::PlayILikeItGirlVoice();
        } else {
          AudioManager::PlayILikeItBoyVoice();
        }
      })
      .Append(Scale(_thinkingContainer, 1, 0.2f))
      .Wait(2)
      .Append(AnchorMoveY(character, kCharacterHiddenY, kRiseSeconds))
      .Call([this] {
        if (_characterContainer->IsActive()) _characterContainer->Hide();
      })
      .Wait(0.2f)
      .Append(AnchorMoveY(_thinkingContainer, kBubbleDuringHunt, 0.2f))
      .Call([this] {
        if (_characterChoosingPanel->IsActive()) _characterChoosingPanel->Hide();
        // Tops up the spider's count if it has run low during the scene, so that the hunt does not
        // open with a visit at once.
        _spider->AddMoreTime();
        // Taps count from here on. After a right catch the flag has stayed true through the whole
        // celebration and this scene, which kept PointerClickBlockButterfly from starting another
        // catch.
        _isCatching = false;
      });
}

// Fills the meadow for the round that begins and counts it. _turnCounting still holds the number
// of earlier rounds here, and so gives the number of decoys: none in the first round, one in the
// second, two in the third.
void Level2_Controller::SpawnNewButterfly() {
  if (_turnCounting > 4 || !_gameplayPanel || !_butterflyContainer) return;
  const auto& specials = _specialButterflySO->specialButterflyList;
  auto candidates = specials;
  auto decoys = specials;

  // The normal butterflies are made once, as ShowCharacterChoosing removes only special ones.
  // Their id -1 equals no wish, because wishes have ids from 0 up.
  if (_turnCounting == 0) {
    for (const char* skin : NormalButterflyNames::All) CreateButterfly(-1, false, skin);
  }
  // A butterfly wished for in an earlier round is not wished for again, though it may come back as
  // a decoy.
  std::erase_if(candidates, [this](const auto& entry) {
    return std::ranges::count(_specialSpawnedIndexList, entry.id) > 0;
  });
  if (!candidates.empty()) {
    // This may refer into candidates, so that list must stay unchanged while wished is in use; the
    // erasing below works on decoys, a separate copy.
    const auto& wished = Random::Pick(candidates);
    _chosenButterflyId = wished.id;
    _specialSpawnedIndexList.push_back(wished.id);
    CreateButterfly(wished.id, true, wished.butterflySkinName);
    std::erase_if(decoys, [&wished](const auto& entry) { return entry.id == wished.id; });
  }
  // Decoys look like special butterflies but carry id -2, so catching one is judged wrong. They
  // are taken from the front of the list without the wish: with ids 0, 1 and 2 and wish 1, the
  // third round gets the skins of 0 and 2.
  for (int i = 0; i < _turnCounting && i < std::ssize(decoys); ++i) {
    CreateButterfly(-2, true, decoys[i].butterflySkinName);
  }
  _thinkingContainer->Child(0)->GetComponent<Image>()->SetSprite(WishedButterflySprite());
  _turnCounting += 1;
}

// Adds one butterfly to the meadow and to _butterflyList. The id decides whether a catch is right,
// while isSpecial decides whether ShowCharacterChoosing removes it before the next round.
Ref<Butterfly> Level2_Controller::CreateButterfly(int id, bool isSpecial, const std::string& skin) {
  const Ref<Butterfly> butterfly =
      Instantiate(_buttflyTemplate, _butterflyContainer)->GetComponent<Butterfly>();
  butterfly->SetId(id);
  butterfly->SetIsSpecial(isSpecial);
  butterfly->SetIsCaught(false);
  butterfly->SetSkin(skin);
  _butterflyList.push_back(butterfly);
  return butterfly;
}

// The id serves as the index, which holds because SpecialButterflySO::OnFieldsBound refuses a list
// whose ids differ from their places. An id outside the list makes at() throw.
Sprite Level2_Controller::WishedButterflySprite() const {
  return _specialButterflySO->specialButterflyList.at(_chosenButterflyId).butterfly;
}

// Starts a catch, unless one is going on or the spider is out. The flag is raised at once, so a
// second tap before the judgement is ignored, and it falls again only after the escape in
// WrongCatch or at the start of the next hunt.
void Level2_Controller::PointerClickBlockButterfly(Ref<SceneObject> butterflyObject) {
  if (_isCatching || _isSpiderCame) return;
  const Ref<Butterfly> butterfly = butterflyObject->GetComponent<Butterfly>();
  _isCatching = true;
  butterfly->SetIsCaught(true);
  AudioManager::PlayLV2_Racket();
  _spider->AddMoreTime();
  _racketGameplay->RacketCatching(butterflyObject, _isLeft);
  butterfly->StopMoveButterfly();
  Delay(this, kCatchJudgedAfter, [this, butterfly] {
    if (butterfly->Id() == _chosenButterflyId) {
      ShowCharacterCongratulation(butterfly);
    } else {
      WrongCatch(butterfly);
    }
  });
}

// Lets a wrong butterfly go: the net is shown torn, the butterfly rises out of it and flies on,
// and half a second later the net is whole and put away. Until then _isCatching stays true, so no
// tap can move the net meanwhile.
void Level2_Controller::WrongCatch(Ref<Butterfly> butterfly) {
  ChangeImageRacket(true);
  const Vec2 here(PositionOf(butterfly));
  // Straight up, with the same x: a hoop at y 1 gives a goal of y 3.
  const Vec2 aboveHoop{here.x, PositionOf(_racketGameplay->object().Child(0)).y + kEscapeAboveHoop};
  // Not so high that it comes under the game's corners.
  const float rise = butterfly->Corners().ClearUpTo(here, aboveHoop).y;
  MoveY(butterfly, rise, kEscapeSeconds).OnComplete(butterfly, [this, butterfly] {
    butterfly->SetIsCaught(false);
    butterfly->PickRandomPosition(0);
    Delay(this, kNetRestsAfterEscape, [this] {
      _isCatching = false;
      ChangeImageRacket(false);
      RestRacket();
    });
  });
}

// Puts the net away and draws the side for the next swing. RacketCatching takes _isLeft as 0 or 1
// and turns the net by the same 0 or 180 degrees. The full set of angles also undoes the tilt left
// by the last swing.
void Level2_Controller::RestRacket() {
  _racketGameplay->object().Hide();
  _racketIdle->Show();
  _isLeft = static_cast<float>(Random::Range(0, 2));
  _racketGameplay->transform().SetEulerAngles({0, _isLeft == 1 ? 180.0f : 0.0f, 0});
}

// Dresses the resting net, the swinging net and its front piece with the chosen net's pictures.
// Only the swinging two can look torn. With an unknown id the pictures stay as they are.
void Level2_Controller::ChangeImageRacket(bool isBroken) {
  const RacketSO::Racket* chosen = _racketSO->Find(_chosenRacketId);
  if (!chosen) return;
  _racketIdle->GetComponent<Image>()->SetSprite(chosen->racketPickedSprite);
  _racketGameplay->GetComponent<Image>()->SetSprite(isBroken ? chosen->brokenRacket
                                                             : chosen->racketPickedSprite);
  _racketGameplay->object().Child(1)->GetComponent<Image>()->SetSprite(
      isBroken ? chosen->frontBrokenRacket : chosen->frontRacket);
}

// Undoes what a celebration does to the bottle, which ends up closed, moved to the friend and
// shrunk to half its size. Only x and y of the scale go back to 1; z is kept.
void Level2_Controller::ResetBottle() {
  _bottleContainer->Hide();
  _bottleKnot->Hide();
  _bottleContainer->rect().SetAnchoredPosition(kBottleRest);
  _bottleKnot->rect().SetAnchoredPosition(kStopperOpen);
  Vec3 scale = _bottleContainer->transform().LocalScale();
  _bottleContainer->transform().SetLocalScale({1, 1, scale.z});
}

// Plays the celebration as one sequence: the friend rises, the butterfly is shown large, goes into
// the bottle, the bottle goes to the friend and stars fly to the counter. It ends with the next
// round or the win. _isCatching is left true throughout.
void Level2_Controller::ShowCharacterCongratulation(Ref<Butterfly> butterfly) {
  if (!_characterChoosingPanel) return;
  const Ref<SceneObject> character = _chosenCharacter;
  const Ref<AnimationSpineController> spine = SpineOf(character);
  const Ref<Image> bubblePicture = _thinkingContainer->Child(0)->GetComponent<Image>();
  const Ref<ParticleSystem> netEffect =
      _racketGameplay->object().Child(0)->Child(0)->GetComponent<ParticleSystem>();
  const Ref<ParticleSystem> glow = _itemGlowingEffect->GetComponent<ParticleSystem>();
  // Read before the sequence runs, and so before its first ResetBottle. The bottle must therefore
  // stand at its rest already, which the ResetBottle at the end of the previous celebration
  // provides.
  const Vec3 intoBottle = PositionOf(_bottleContainer) - Vec3(0, 0.6f, 0);
  const Vec3 toFriend = PositionOf(_characterContainer);
  const bool isJuv = character->Name() == "Juv";

  Sequence(this)
      .Call([this, butterfly, character, bubblePicture, isJuv] {
        _characterChoosingPanel->Show();
        for (const auto& hidden :
             {_bottleContainer, _bottleKnot, _characterContainer, _starContainer}) {
          if (hidden->IsActive()) hidden->Hide();
        }
        ResetBottle();
        _butterflyInBottle->Hide();
        _butterflyInBottle->GetComponent<Image>()->SetSprite(WishedButterflySprite());
        _thinkingContainer->rect().SetAnchoredPosition(kBubbleBesideFriend);
        butterfly->rect().SetAnchoredPosition({0, 0});
        character->rect().SetAnchoredPosition({0, kCharacterHiddenY});
        bubblePicture->SetSprite(WishedButterflySprite());
        if (Random::Range(0, 2) == 1) {
          isJuv ? AudioManager::PlayILikeItGirlVoice() : AudioManager::PlayMainmenu_Voice4();
        } else {
          isJuv ? AudioManager::PlayMainmenu_Voice0() : AudioManager::PlayMainmenu_Voice3();
        }
      })
      .Call([this, butterfly, netEffect] {
        netEffect->Play();
        // Must follow the step that moves the butterfly to the middle, as the glow is placed one
        // unit below where it is now.
        _itemGlowingEffect->transform().SetPosition(PositionOf(butterfly) - Vec3(0, 1, 0));
      })
      .Call([this, spine] {
        const bool jumps = Random::Range(0, 2) == 1;
        SetCharacterAnimation(
            spine,
            jumps ? CharacterSpineAnimations::JUMP_WIN : CharacterSpineAnimations::IDLE_LAUGH,
            true);
      })
      .Call([this] {
        _thinkingContainer->Hide();
        _characterContainer->Show();
      })
      .Append(AnchorMoveY(character, 0, kRiseSeconds))
      .Call([this, butterfly, glow] {
        butterfly->object().SetParent(_showingParent);
        butterfly->transform().SetLocalEulerAngles({0, 0, 0});
        glow->Play();
      })
      .Append(Jump(butterfly, {0, 0, 0}, 2, 1, 0.5f))
      .Join(Scale(butterfly, 3, 0.5f))
      .Wait(5)
      .Call([this, glow] {
        _bottleContainer->Show();
        _bottleKnot->Show();
        glow->Stop();
      })
      .Append(AnchorMove(butterfly, kBesideBottle, 0.8f))
      .Join(Scale(butterfly, 1, 0.8f))
      .Wait(1)
      .Append(Jump(butterfly, intoBottle, 5, 1, 0.8f))
      .Call([this, butterfly] {
        // The real butterfly is only hidden and stays in _butterflyList; being special, it is
        // destroyed when ShowCharacterChoosing begins the next round. The picture in the bottle
        // stands in for it from here.
        butterfly->object().Hide();
        _butterflyInBottle->Show();
      })
      .Append(AnchorMoveY(_bottleKnot, 0, 0.5f))
      .Call([] { AudioManager::PlayLV2_NutChai(); })
      .Append(Jump(_bottleContainer, toFriend, 2, 1, 0.5f))
      .Join(Scale(_bottleContainer, 0.5f, 0.5f))
      .Call([this, spine] {
        _starContainer->Show();
        for (int i = 0; i < _starContainer->ChildCount(); ++i) {
          // Stars and places are paired by index, so each star needs a place in _starPosContainer.
          Jump(_starContainer->Child(i), PositionOf(_starPosContainer->Child(i)), 2, 1, 0.2f);
        }
        AudioManager::PlayStarSound();
        _butterflyInBottle->Hide();
        SetCharacterAnimation(spine, CharacterSpineAnimations::IDLE, true);
      })
      .Wait(1)
      .Call([this] {
        // Without a counter object the stars fly to the top right corner of the visible world.
        const Vec3 counter = _starCountGO ? PositionOf(_starCountGO) : Vec3(VisibleWorld().max, 0);
        for (const auto& star : _starContainer->Children()) {
          Move(star, counter, 1);
          const Ref<Image> image = star->GetComponent<Image>();
          TweenProperty(*image, &Image::Alpha, &Image::SetAlpha, 0.0f, 1);
        }
      })
      .Wait(1.2f)
      .Call([this] {
        // The flight takes 1 s and the wait before this step 1.2 s, so the count rises after the
        // stars have arrived.
        StarIncrease::IncreaseStar(kStarsForACatch);
        for (const auto& star : _starContainer->Children()) {
          // The flight left the stars at the counter and transparent; they are made ready for the
          // next catch before they are hidden.
          star->transform().SetPosition(PositionOf(_starContainer));
          star->GetComponent<Image>()->SetAlpha(1);
        }
        _starContainer->Hide();
      })
      .Wait(0.5f)
      .Append(AnchorMoveY(character, kCharacterHiddenY, kRiseSeconds))
      .Call([this] {
        _characterContainer->Hide();
        _bottleContainer->Hide();
      })
      .Wait(1)
      .Call([this] { RestRacket(); })
      .Call([this] { ResetBottle(); })
      .Call([this] {
        // SpawnNewButterfly counted this round when it began, so the value is 1 after the first
        // catch, which leads to another friend, and 3 after the third, which wins.
        if (_turnCounting >= kRounds) {
          GameManager::Ins->WinningState();
        } else {
          ShowCharacterChoosing();
        }
      });
}

}  // namespace Level2
