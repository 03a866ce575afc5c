/*
 * Keeps the state that the level's other parts share and reach through the static slot. Obstacles,
 * layers and the skier poll the speed and the flags through getters, while the skier and the
 * picker buttons report what happened through the On... methods. Those mostly raise static events,
 * whose handlers are added in Start, so a report made earlier finds none of this controller's
 * handlers.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/prelude.h"
#include "levels/level1/fruit_so.h"
#include "levels/level1/skis_so.h"

class AcceptButton;
class Character;

namespace Level1 {

class LoopingGO;

// Runs the skiing level: the skis choice, the world's speed, the fruit and gifts, and the finish.
class Level1_Controller : public Component {
 public:
  // The first controller keeps the slot while it lives.
  static inline Ref<Level1_Controller> Ins;

  // These belong to the class rather than to one controller, so handlers are added with the
  // controller they act on.
  static inline StaticEvent<> onPlayerRunThroughParticle;
  static inline StaticEvent<Ref<SceneObject>> onPlayerGetWing;
  static inline StaticEvent<Ref<SceneObject>> onPickRacket;
  static inline StaticEvent<> onGetFruit;

  void Describe(Fields& fields) override;

  float SpeedForce() const { return _speedForce; }
  Ref<SceneObject> SpawnPos() const { return _spawnPos; }
  Ref<SceneObject> CurPos() const { return _curPos; }
  Ref<SceneObject> EndPos() const { return _endPos; }
  const Level1::FruitSO& FruitSO() const { return *_fruitSO; }
  bool IsDone() const { return _isDone; }
  bool IsNotAllowJump() const { return _isNotAllowJump; }
  bool IsAllowedToJump() const { return _isAllowedToJump; }
  void SetIsAllowedToJump(bool allowed) { _isAllowedToJump = allowed; }

  void OnPickRacket(Ref<SceneObject> racket) { onPickRacket.Raise(racket); }
  void OnGetFruit() { onGetFruit.Raise(); }
  void OnRunThroughParticle() { onPlayerRunThroughParticle.Raise(); }
  void OnPlayerGetWing(Ref<SceneObject> character, Ref<SceneObject> wing);
  // The skier has landed.
  void ResetAfterGetWing();
  void SetRacketPicked(int id);
  void ShowGameplayPanel();
  void GetWingCounting() { ++_getWingCount; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static constexpr float kSpeedForceDefault = 18;
  static constexpr float kSpeedForceSpeedUp = 24;
  // Seconds from the pickup, not from top speed; the climb to 24 takes the first 0.2 of them.
  static constexpr float kSlowDownAfterTime = 5;

  void GetAllRacketInList();
  void GetAllItemsExist();
  void ShowChooseSkisPanel();
  void PickRacket(Ref<SceneObject> racket);
  void PlayPickAnimation(int id);

  void SpeedUp();
  void SlowDown();
  void SpeedUpGetWing();
  void SlowDownAfterGetWing(Ref<SceneObject> character);
  void EndBoost(Ref<SceneObject> character);

  void GetFruit();
  void IncreaseGreenBar(float width);
  void LightGift(Ref<Image> gift);
  void CloseTheRun();
  void RideIntoGate();
  void ShowWinningState();
  void FlyStars(int first, int last);

  Ref<SceneObject> _chooseSkisPanel;
  Ref<SceneObject> _gameplayPanel;
  Ref<Character> _character;
  Ref<SceneObject> _skisContainer;
  std::vector<Ref<SceneObject>> _chooseSkisList;
  std::shared_ptr<const SkisSO> _skisSO;
  Ref<AcceptButton> _acceptButton;
  Ref<SceneObject> _characterGameplay;
  std::shared_ptr<const Level1::FruitSO> _fruitSO;
  Ref<SceneObject> _skisGameplayContainer;
  Ref<SceneObject> _greenBar;
  Ref<Image> _gift0;
  Ref<Image> _gift1;
  Ref<Image> _gift2;
  Ref<SceneObject> _gate;
  Ref<SceneObject> _charPos;
  Ref<Image> _winningPanel;
  Ref<SceneObject> _starContainer;
  Ref<SceneObject> _starPosContainer;
  Ref<SceneObject> _starPos;
  Ref<LoopingGO> _mountainLoopingGO;
  Ref<LoopingGO> _mountainLoopingGO1;
  Ref<LoopingGO> _cloudiesLoopingGO;
  Ref<SceneObject> _spawnPos;
  Ref<SceneObject> _curPos;
  Ref<SceneObject> _endPos;

  // Starts at 1, cruises at 18 and reaches 24 in a boost.
  float _speedForce = 1;
  // Indexes skisList and the children of both skis containers, so their orders must agree.
  int _chosenSkisId = 0;
  int _getWingCount = 0;
  // Index of the gift being filled, 0 to 2; 3 once all are lit.
  int _state = 0;
  // Fruit taken in the current stage; back to 0 with each gift.
  int _getFruitCount = 0;
  // False from a wing pickup until the landing; the speed chains also branch on it.
  bool _isAllowedToJump = true;
  // Set and cleared along with a boost; while true, patches and further wings are ignored.
  bool _battu = false;
  // Set when the gate has arrived; layers and obstacles then stand still.
  bool _isDone = false;
  // Set by the last gift and not cleared by a landing, unlike _isAllowedToJump.
  bool _isNotAllowJump = false;
};

}  // namespace Level1
