#pragma once

#include <string>

#include "shell/intro/menu_actor.h"

// A friend on the title screen. Its object carries the skeleton and its controller.
class MainMenuCharacter : public MenuActor {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _pause.Kill(); }

 private:
  void SetRandomAnim();

  std::string _characterName;  // in capitals
  Tween _pause;
};
