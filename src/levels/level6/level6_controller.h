/*
 * Keeps the state of the whole campfire level in one component, with the methods of both steps on
 * it. Awake calls Init and Start throws the first wood; from then on timers, tweens and pointer
 * events lead from one stage to the next. The public methods let targets report cuts, add time and
 * splash honey while the timed phase runs. The flags at the end of the class decide which pointer
 * events count at each stage.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "shell/kit/tutorial_drivers.h"
#include "toolkit/animation/animation_spine_controller.h"
#include "toolkit/tutorial/hand_sweep.h"

namespace Level6 {

// The campfire level. Step 0: a tutorial wood, then sixty seconds of slashing thrown woods, then
// one last big wood. Step 1: the woods are laid, the child rubs the fire stick and taps Tobrik
// to blow until the fire burns.
class Level6_Controller : public Component {
 public:
  // Set by Init during Awake, so nothing that runs earlier can use it.
  static inline Ref<Level6_Controller> Ins;

  Level6_Controller();
  void Describe(Fields& fields) override;

  // For the targets.
  void IncreaseTimer(int increaseNumber);
  void SlashCombo(Vec3 hitPosition, bool spawnAtLeft);
  void HoneyOnScreen();
  Ref<SceneObject> StarPos() const { return _starPos; }
  Ref<SceneObject> TimePos() const { return _timePos; }

  // Whole seconds, counting down from sixty. Once at zero it does not rise again.
  int Timer() const { return _timer; }
  int SlashCount() const { return _slashCount; }

 protected:
  void Awake() override { Init(); }
  void Start() override;
  void OnDestroy() override;

 private:
  // Step 0.
  void Init();
  void ThrowTurtorialWood();
  void CutTurtorialWood();
  void StartTimedPhase();
  void AutoReduceTimer();
  void DecreaseTimer(int n);
  void UpdateTimeBar();
  void ChangeState();
  void OutOfTimer();
  void SwingClock();
  void SpawnSliceObject(Vec3 hitPosition, bool spawnAtLeft);
  void ChangeToLastWood();
  void ThrowLastWood();
  void MoveLastWoodTurtorial();
  // The callback runs only if the last wood is still uncut after the wait.
  void LastWoodIdle(float seconds, Callback callback);
  void CutLastWoodEnter();
  void CutLastWoodExit();
  void ChangeToStep1();
  void BeginStep1();
  void Shake(Callback then);
  static void StopSpawner(Ref<SceneObject> spawner);

  // Step 1.
  void SortingWood();
  void SortingMakeFirePanel();
  void MoveSpinningWoodTurtorial();
  void MakeFirePointerBeginDrag(const PointerEvent& event);
  void MakeFirePointerDrag(const PointerEvent& event);
  void MakeFirePointerEndDrag(const PointerEvent& event);
  void FinishSpinningWood();
  void ShowCharacter();
  void CharacterPointerClick(const PointerEvent& event);
  void OnBlowEnded();
  void PlayCharacter(const std::string& animation, bool loop, Callback onComplete = {});
  void SetWoodOnFire();
  // Child 0 of the stick carries the swapped picture, so the hint has to stay child 1.
  Ref<SceneObject> SpinningWoodHint() const { return _spinningWood->Child(1); }
  // The hint group holds the two ends of the sweep and the hand.
  ORU::Tutorial::HandSweep SpinningWoodSweep() const;

  Ref<SceneObject> _starPos;
  Ref<SceneObject> _timePos;
  Template _star;
  Template _honeyPrefab;
  Ref<SceneObject> _honeyParent;
  Ref<SceneObject> _beeHoneyPos0;
  Ref<SceneObject> _beeHoneyPos1;
  Ref<SceneObject> _outsideRightPos;
  Ref<SceneObject> _characterContainer;
  Ref<SceneObject> _step0Panel;
  Ref<Image> _step0TurtorialPanel;
  Ref<SceneObject> _turtorialWoodPos;
  Ref<SceneObject> _turtorialWood;
  Ref<DragDropTurtorial> _step0Turtorial;
  Ref<SceneObject> _downObjectPooler;
  Ref<SceneObject> _leftObjectPooler;
  Ref<SceneObject> _rightObjectPooler;
  Ref<RectTransform> _maskStep0;
  Ref<SceneObject> _lastWoodPanel;
  Ref<SceneObject> _lastWoodPos;
  Ref<SceneObject> _lastWood;
  Ref<SceneObject> _lastWoodHandTurtorial;
  Ref<ParticleSystem> _lastWoodStarVFX;
  Ref<ParticleSystem> _lastWoodGlowingVFX;
  Ref<ParticleSystem> _lastWoodConfettiVFX;
  Ref<SceneObject> _5starPanel;
  Ref<SceneObject> _fireContainer;
  Ref<SceneObject> _vfx;
  Template sliceParticles;

  Ref<SceneObject> _step1Panel;
  Ref<SceneObject> _woodies;
  Ref<SceneObject> _stonePos;
  Ref<Image> _makeFirePanel;
  Ref<SceneObject> _spinningWoodPos;
  Ref<SceneObject> _woodPos;
  Ref<SceneObject> _romPos;
  Ref<SceneObject> _characterPos;
  Ref<SceneObject> _spinningWood;
  Ref<SceneObject> _wood;
  Ref<SceneObject> _rom;
  Ref<SceneObject> _character;
  Ref<SceneObject> _starContainer;
  Ref<ORU::Animation::AnimationSpineController> _characterSpineController;
  ORU::Animation::AnimationSpineController::SpineAnim _anim;
  std::vector<Sprite> _spinningWoodSpriteList;

  Vec3 _woodDefaultPos;
  int _slashCount = 0;
  int _timer = 0;
  int _lastWoodCuttingCount = 0;
  // Alternates between 0 and 1, as an index into _spinningWoodSpriteList.
  int _spinningWoodTattoIndex = 0;
  int _spinningWoodRotateCount = 0;
  int _blowingFireCount = 0;
  // True only while the tutorial wood hangs at the top, ready to be cut; the cut clears it.
  bool _isDoneTurtorial = false;
  // Unlike the tutorial's flag, this one stays true once the last wood has arrived.
  bool _isDoneLastWood = false;
  bool _changedStateStep0 = false;
  bool _showAllMakeFirePanel = false;
  bool _onDragSpinningWood = false;
  // Opens when the character has moved into place, and shuts again for the length of each blow.
  bool _allowBlowingFire = false;
  bool _spinningWoodFinished = false;
  // Kept so that taking or letting go of the stick can cancel the pending hint.
  Tween _stickHintWait;
  float _heightMaskDefault = 0;
  // World x of the last flip, or of the drag's start, from which the next flip is measured.
  float makeFireDefaultPosX = 0;
};

}  // namespace Level6
