#include "shell/character.h"

#include "support/game_test.h"

namespace {

using CharacterTest = GameTest;

TEST_F(CharacterTest, CallsBackOnlyForAnAnimationPlayedOnceWhileShown) {
  const auto juv = Spawn(R"(
template: templates/cast/friend
components: {Character: {_characterNameEnum: JUV}})");
  const auto character = juv->GetComponent<Character>();
  EXPECT_EQ(character->CharacterName(), "JUV");

  const auto callsBack = [&](bool loop) {
    const auto called = std::make_shared<bool>();
    character->PlayCharacterAnimation(CharacterSpineAnimations::CHEER, loop, false,
                                      [called] { *called = true; });
    juv->Show();
    Wait(3);
    return *called;
  };
  EXPECT_TRUE(callsBack(false));
  EXPECT_FALSE(callsBack(true));
  juv->Hide();
  EXPECT_FALSE(callsBack(false));
}

TEST_F(CharacterTest, EveryAnimationOfTheFriendsLoopsWithoutAJump) {
  const auto rig = SkeletonData::Load("cast/friends");
  Skeleton first(rig);
  Skeleton last(rig);
  for (const auto& animation : rig->animations) {
    first.Apply(animation, 0);
    last.Apply(animation, animation.duration - 1e-4f);
    for (int bone = 0; bone < std::ssize(rig->bones); ++bone) {
      // Effects vanish in one place and appear in another.
      if (rig->bones[bone].name.find("fx") != std::string::npos) continue;
      const Vec2 tip(50, 50);
      EXPECT_LT(glm::distance(first.BoneToSkeleton(bone) * tip, last.BoneToSkeleton(bone) * tip), 1)
          << rig->bones[bone].name << " in " << animation.name;
    }
  }
}

}  // namespace
