#pragma once

#include <optional>
#include <string>

#include "levels/level4/character.h"
#include "levels/level4/level4_controller.h"
#include "playtest/playthrough.h"
#include "support/game_test.h"

// The picnic, entered from the level select as a player does.
class PicnicTest : public GameTest {
 protected:
  void Enter();
  void SetStars(int stars);
  int Stars() const;

  // Has the bot play on until the round of that food is on the table.
  void PlayUntilRound(const std::string& foodType);
  // Picks the first cloth, confirms it, and waits for the first round.
  void StartPicnic();

  // An object of the level; the loading curtain has friends of the same names.
  static Ref<SceneObject> Part(std::string_view name);
  template <class T>
  static Ref<T> Part(std::string_view name) {
    return *Part(name)->GetComponent<T>();
  }

  static Ref<Level4::Character> Friend(const std::string& name) {
    return Part<Level4::Character>(name);
  }
  static Vec2 LapOf(const std::string& name) {
    return Vec2(PositionOf(Part(name))) + Vec2(0, 1.5f);
  }
  static Vec2 At(const std::string& name) { return PositionOf(Part(name)); }

  std::optional<Playtest::Playthrough> _play;
};
