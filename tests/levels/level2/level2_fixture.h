#pragma once

#include "levels/level2/butterfly.h"
#include "levels/level2/level2_controller.h"
#include "support/game_test.h"

// The butterfly meadow, entered from the level select as a child would.
class Level2Test : public GameTest {
 protected:
  void SetUp() override;

  void Confirm();
  // Confirms, taps through the tutorial and waits until the first hunt is open.
  void StartHunting();

  static std::vector<Ref<Level2::Butterfly>> Butterflies();
  // The kind of butterfly: -1 for those that fly all level, -2 for decoys, else a wish.
  static std::vector<Ref<Level2::Butterfly>> WithId(std::function<bool(int)> kind);
  static Ref<Level2::Butterfly> Wished();
  // A name, or a name and the name of something inside it: "Net3/Price".
  static Ref<SceneObject> Find(std::string_view path);
  static std::string SpriteName(std::string_view object);
  static int Stars();

  Ref<Level2::Level2_Controller> controller;
};
