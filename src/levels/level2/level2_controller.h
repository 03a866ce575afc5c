#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "shell/kit/accept_button.h"
#include "toolkit/animation/animation_spine_controller.h"

namespace Level2 {

class Butterfly;
class Racket;
struct RacketSO;
class Spider;
struct SpecialButterflySO;

// Runs the butterfly meadow: the net picker, a one-tap tutorial and three rounds in which a friend
// wishes for a butterfly that the child catches with the net. The right one is bottled and pays
// three stars; any other tears the net and escapes. A dung beetle and a spider get in the way.
class Level2_Controller : public Component {
 public:
  static inline Ref<Level2_Controller> Ins;

  static inline StaticEvent<Ref<SceneObject>> onPointerClickBlockButterfly;
  static inline StaticEvent<Ref<SceneObject>> onPointerClickBlockBoHung;
  static inline StaticEvent<Ref<SceneObject>> onPickRacket;
  static inline StaticEvent<Ref<SceneObject>> onSpiderGoDown;
  static inline StaticEvent<Ref<SceneObject>> onSpiderGoBack;

  void Describe(Fields& fields) override;

  // Each raises its event, for whoever listens.
  void OnPointerClickBlockButterfly(Ref<SceneObject> butterfly);
  void OnPointerClickBlockBoHung(Ref<SceneObject> bohung);
  void OnPickRacket(Ref<SceneObject> racket);
  void OnSpiderGoDown(Ref<SceneObject> spider);
  void OnSpiderGoBack(Ref<SceneObject> spider);

  // Leaves the picker for the tutorial.
  void ShowTurtorial();
  void SetRacketPicked(int id);
  void DirtOnScreen();
  // Plays it with no timed events and no end callback.
  void SetCharacterAnimation(Ref<ORU::Animation::AnimationSpineController> spineControl,
                             const std::string& animationName, bool loop);

  // A catch, a celebration or a round's introduction is going on.
  bool IsCatching() const { return _isCatching; }
  bool IsSpiderCame() const { return _isSpiderCame; }
  void SetIsSpiderCame(bool isSpiderCame) { _isSpiderCame = isSpiderCame; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The picker and the tutorial.
  void FillRacketButtons();
  void MarkUnlockedRackets();
  void ShowChooseRacketPanel();
  void PickRacket(Ref<SceneObject> racket);
  void TapToPassTurtorial();
  void ShowGameplayPanel();

  // The rounds.
  void ShowCharacterChoosing();
  void SpawnNewButterfly();
  Ref<Butterfly> CreateButterfly(int id, bool isSpecial, const std::string& skin);
  void PointerClickBlockButterfly(Ref<SceneObject> butterfly);
  void WrongCatch(Ref<Butterfly> butterfly);
  void ShowCharacterCongratulation(Ref<Butterfly> butterfly);
  void ResetBottle();
  void ChangeImageRacket(bool isBroken);
  // Puts the swinging net away and chooses the side of the next swing.
  void RestRacket();
  Sprite WishedButterflySprite() const;

  // The hazards.
  void SpiderGoDown(Ref<SceneObject> spider);
  void SpiderGoBack(Ref<SceneObject> spider);
  void SpawnBoHung();
  void PointerClickBlockBoHung(Ref<SceneObject> bohung);

  Ref<SceneObject> _racket;
  std::vector<Ref<SceneObject>> _chooseRacketList;
  std::shared_ptr<const RacketSO> _racketSO;
  Ref<Racket> _racketGameplay;
  Ref<SceneObject> _racketIdle;
  Template _buttflyTemplate;
  Ref<SceneObject> _butterflyContainer;
  std::shared_ptr<const SpecialButterflySO> _specialButterflySO;
  Ref<Spider> _spider;
  Template _boHungTemplate;
  Template _dirtTemplate;
  Ref<SceneObject> _dirtPos0;
  Ref<SceneObject> _dirtPos1;
  Ref<SceneObject> _boHungParent;
  Ref<AcceptButton> _acceptButton;
  Ref<SceneObject> _turtorialPanel;
  Ref<SceneObject> _characterContainer;
  Ref<SceneObject> _thinkingContainer;
  Ref<SceneObject> _starContainer;
  Ref<SceneObject> _starPosContainer;
  Ref<SceneObject> _bottleContainer;
  Ref<SceneObject> _butterflyInBottle;
  Ref<SceneObject> _bottleKnot;
  Ref<SceneObject> _showingParent;
  std::vector<Ref<SceneObject>> _characterList;
  Ref<SceneObject> _chooseRacketPanel;
  Ref<SceneObject> _gameplayPanel;
  Ref<SceneObject> _characterChoosingPanel;
  Ref<SceneObject> _starCountGO;
  Ref<SceneObject> _differentSpeciesPanel;
  Ref<SceneObject> _itemGlowingEffect;

  std::vector<Ref<Butterfly>> _butterflyList;
  std::vector<int> _specialSpawnedIndexList;
  Ref<SceneObject> _chosenCharacter;
  ORU::Animation::AnimationSpineController::SpineAnim _anim;
  int _chosenButterflyId = 0;
  int _chosenRacketId = 0;
  bool _isCatching = false;
  float _isLeft = 0;
  bool _isSpiderCame = false;
  int _turnCounting = 0;
  int _turtorialCount = 0;
  int _catchBoHungCount = 0;
};

}  // namespace Level2
