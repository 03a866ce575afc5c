#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "playtest/player.h"

// A test with the whole game assembled and no scene loaded. It fails when an error was logged that
// it has not taken with `game().TakeErrors()`.
class GameTest : public testing::Test {
 protected:
  GameTest() { Restart({}); }
  ~GameTest() override { End(); }

  Playtest::HeadlessGame& game() { return *_game; }
  Playtest::Player& player() { return *_player; }

  // Ends the run, as quitting does, and begins another.
  void Restart(const Playtest::HeadlessGame::Options& options);

  // Makes an object from template text, under a canvas named "Gameplay" unless a parent is given.
  Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = {});

  // The first object of that name, hidden or not, or its component. Throws when there is none.
  static Ref<SceneObject> Named(std::string_view name);
  template <class T>
  static Ref<T> Named(std::string_view name) {
    return *Named(name)->GetComponent<T>();
  }

  void Step(int frames = 1);
  void Wait(float seconds) { player().Wait(seconds); }

 private:
  void End();

  std::optional<Playtest::HeadlessGame> _game;
  std::optional<Playtest::Player> _player;
  Ref<SceneObject> _canvas;
};

// For points and sizes: EXPECT_THAT(position, IsAt(1, 2)).
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f * glm::max(1.0f, glm::length(Vec2(x, y)));
}
