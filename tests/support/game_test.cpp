/*
 * Holds one headless game at a time for a test: the current game is ended before the next is
 * built, and errors left in its log fail the test.
 */
#include "support/game_test.h"

void GameTest::Restart(const Playtest::HeadlessGame::Options& options) {
  End();
  _player.emplace(_game.emplace(options));
}

void GameTest::End() {
  if (!_game) return;
  EXPECT_THAT(_game->Errors(), testing::IsEmpty());
  // Errors() cannot be asked once the game is gone, so a listener watches for errors logged during
  // the teardown.
  const Log::Listener whileEnding(
      [](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });
  _game.reset();
}

Ref<SceneObject> GameTest::Spawn(const std::string& yaml, Ref<SceneObject> parent) {
  if (!parent && !_canvas) {
    _canvas = Instantiate(Template::Parse("{name: Gameplay, rect: {}, components: {Canvas: {}}}"));
  }
  return Instantiate(Template::Parse(yaml), parent ? parent : _canvas);
}

Ref<SceneObject> GameTest::Named(std::string_view name) {
  for (const auto& root : World::Get().Roots()) {
    // Roots are searched in order and the first match wins, so duplicate names hide later objects.
    if (auto found = root->FindInside(name)) return found;
  }
  throw std::invalid_argument("There is no object named " + std::string(name));
}

void GameTest::Step(int frames) {
  for (; frames > 0; --frames) game().Step();
}
