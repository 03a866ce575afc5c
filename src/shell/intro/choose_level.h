#pragma once

#include "shell/intro/menu_actor.h"

// A tile of the level select.
class ChooseLevel : public MenuActor {
 public:
  void Describe(Fields& fields) override;

  void OnClickChooseLevel();
  void ShowComingSoonPop();

  void Init() { SetIdleAnim(); }
  // Idles, with the tile's own act now and then, until a level is chosen.
  void SetIdleAnim();
  // For the tile that was chosen.
  void SetClickAnim();

  int LevelId() const { return _levelId; }
  bool IsExist() const { return _isExist; }
  bool IsPlayable() const;

 protected:
  void Awake() override;
  void Start() override { SetIdleAnim(); }

 private:
  void PerformAct();

  int _levelId = 0;  // the level's number less one
  bool _isExist = false;
  Ref<SceneObject> _comingSoon;
  Ref<Button> _levelButton;
  bool _isShowComingSoonPop = false;
};
