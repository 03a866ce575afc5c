#pragma once

#include <memory>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "shell/kit/tent_so.h"
#include "shell/kit/tutorial_drivers.h"

namespace Level5 {

class Character;

// Runs the camping level: builds the three tents in a random order, then seats the friends.
class Level5_Controller : public Component {
 public:
  static inline Ref<Level5_Controller> Ins;

  // How the friends and the tents reach the controller.
  static inline StaticEvent<Ref<SceneObject>> onDragCharacter;
  static inline StaticEvent<Ref<SceneObject>> onEndDragCharacter;
  static inline StaticEvent<const PointerEvent&, Ref<SceneObject>> onDropCharacter;

  static constexpr int kTentCount = 3;
  static constexpr int kRewardStars = 5;

  void Describe(Fields& fields) override;

  const TentSO& TentScriptableObject() const { return *_tentScriptableObject; }

  // Finishes a tent with a skin and drops it onto its place; nonsense is ignored.
  void ShowTent(int tentIndex, int idSkin);
  // Offers the next tent, or the friends once all three stand.
  void PickRandomTent();
  // Ends the level once every friend sits in a tent.
  void CheckAllCharacterIsInPos();

  void OnDragCharacter(Ref<SceneObject> character) { onDragCharacter.Raise(character); }
  void OnEndDragCharacter(Ref<SceneObject> character) { onEndDragCharacter.Raise(character); }
  void OnDropCharacter(const PointerEvent& eventData, Ref<SceneObject> tent) {
    onDropCharacter.Raise(eventData, tent);
  }

  // The built tent of that index, once it stands.
  Ref<SceneObject> BuiltTent(int tentIndex) const { return BuiltTentField(tentIndex); }

 protected:
  void Awake() override { TakeSlot(Ins); }
  void Start() override;

 private:
  void Init();
  void PickTent(int index);
  void ShowGameplayPanel(int index);
  void AllCharacterIdle();
  void DragCharacter(Ref<SceneObject> character);
  void EndDragCharacter(Ref<SceneObject> character);
  void DropCharacter(const PointerEvent& eventData, Ref<SceneObject> tent);
  void RunIntoTent(Character& character, Ref<SceneObject> tent);
  void BurstConfetti();
  void FlyStarsToCounter();

  Ref<SceneObject>& BuiltTentField(int tentIndex);
  const Ref<SceneObject>& BuiltTentField(int tentIndex) const;

  Ref<SceneObject> _chooseTentPanel;
  std::vector<Ref<SceneObject>> _gameplayPanelList;
  Ref<SceneObject> _starContainer;
  std::vector<Ref<SceneObject>> _starPosContainer;
  Ref<SceneObject> _starCountGO;
  std::vector<Ref<SceneObject>> _tentList;
  std::shared_ptr<const TentSO> _tentScriptableObject;
  Ref<SceneObject> _spawnPos;
  Sprite _starSprite;
  Ref<SceneObject> _characterPanel;
  std::vector<Ref<Character>> _characterList;
  Ref<DragDropTurtorial> _turtorial;
  Ref<SceneObject> _spawnParent;
  Ref<SceneObject> _dragParent;
  Ref<SceneObject> _confettiContainer;
  Template _confettiDirection;

  Ref<SceneObject> _firstTent;
  Ref<SceneObject> _secondTent;
  Ref<SceneObject> _thirdTent;
  Vec3 curScreenPoint{};
  std::vector<int> _gameplaySort;
  float _distance = 0;
};

// The parts of a built tent: the image that shows its skin (on the second tent it lies on child 1),
// the row of seats (its last child) and the entrance (the child before).
Ref<Image> TentLook(SceneObject& builtTent, int tentIndex);
Ref<SceneObject> SeatRow(const SceneObject& builtTent);
Ref<SceneObject> Entrance(const SceneObject& builtTent);

}  // namespace Level5
