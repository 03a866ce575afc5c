/*
 * Checks which canvas GameplayCanvas gives the same object: the canvas above it while no Gameplay
 * canvas exists, and the Gameplay one once Spawn has run, although the object itself never moves.
 */
#include "shell/kit/gameplay_canvas.h"

#include "support/game_test.h"

namespace {

using GameplayCanvasTest = GameTest;

TEST_F(GameplayCanvasTest, IsTheGameplaySceneCanvasWhereverTheAskerLies) {
  const Ref<SceneObject> sample =
      Instantiate(Template::Parse("{name: Sample, rect: {}, components: {Canvas: {}}, "
                                  "children: [{name: Manager, rect: {}}]}"));
  const Ref<RectTransform> manager = Named<RectTransform>("Manager");
  EXPECT_EQ(GameplayCanvas(*manager), sample->GetComponent<Canvas>()) << "no gameplay scene";

  Spawn("{name: Level, rect: {}}");
  EXPECT_EQ(GameplayCanvas(*manager), Named<Canvas>("Gameplay"));
}

}  // namespace
