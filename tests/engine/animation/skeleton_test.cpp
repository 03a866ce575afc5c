/*
 * Tests how skeletons read from YAML text evaluate keys, combine bones, choose sprites and blend
 * from one animation to the next. Rig appends a test's animations to one small shared rig, so the
 * test spells out only the motion it needs. The pose is then set directly with Apply, or over time
 * by an AnimationState that advances the same skeleton. The last two tests go through scene
 * objects and the cast/friends skeleton instead.
 */
#include "engine/animation/skeleton_components.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kRig = R"(art: art
bones:
  body: {pos: [0, 100]}
  wing_r: {parent: body, pos: [10, 0]}
  wing_l: {parent: body, pos: [-10, 0], mirror: true}
slots:
  body: {bone: body, show: awake}
  wing: {bone: wing_r}
skins:
  default: {awake: plain, asleep: sleepy}
  Red: {awake: red}
accessories:
  Cloak: {asleep: none}
animations:
)";
// Indices into the pose's bones, in the order in which kRig lists them.
enum { kBody, kRightWing, kLeftWing };

Skeleton Rig(const std::string& animations) {
  const DataNode file = DataNode::Parse(kRig + animations, "moth.yaml");
  return Skeleton(std::make_shared<SkeletonData>(SkeletonData::Read("moth", file)));
}

// Looks at slot 0, which is `body`, the first in kRig. kNone is handled apart because it is no
// index into the sprites.
std::string Shown(const Skeleton& skeleton) {
  const int sprite = skeleton.SpriteOf(0);
  return sprite == SkeletonData::kNone ? "" : skeleton.Data().sprites[sprite].AsString();
}

using SkeletonTest = GameTest;

// An ease belongs to the key being approached: `2 Linear: 10` at 0.5 is a quarter of the way from
// 0, so 2.5. After the last key the value heads for the first key of the next round: with keys at
// 1 and 3 and a duration of 4, time 3.5 is a quarter of the way from 3 to 5, so 8 falls to 6, and
// time 0.5 is three quarters of it, so 2. Time 4 itself still reads the last key. With `every: 1`,
// time 2.25 counts as 0.25.
TEST_F(SkeletonTest, KeysEaseRepeatAndLeadBackToTheFirst) {
  const struct {
    const char* track;
    float time;
    float expected;
  } cases[] = {
      {"7", 3, 7},
      {"{0: 0, 2 Linear: 10}", 0.5f, 2.5f},
      {"{0: 0, 2 InQuad: 8}", 1, 2},
      {"{1 Linear: 0, 3: 8}", 3.5f, 6},
      {"{1 Linear: 0, 3: 8}", 0.5f, 2},
      {"{0: 0, 4: 8}", 4, 8},
      {"{every: 1, 0: 0, 0.5 Linear: 8}", 2.25f, 4},
  };
  for (const auto& [track, time, expected] : cases) {
    Skeleton moth = Rig(fmt::format("  A: {{duration: 4, body.rotate: {}}}", track));
    moth.Apply(moth.Data().animations[0], time);
    EXPECT_NEAR(moth.CurrentPose().bones[kBody].rotate, expected, 1e-4) << track << " at " << time;
  }
}

// B takes the wings from A and replaces the body's scale. For the right wing, (3, -1) turned by 90
// degrees is (1, 3); the bone's 10 plus the move of 5 makes it (16, 3); the body's scale of 2 by 1
// makes it (32, 3), and its position adds 100 to y. The mirrored wing gives the same with x
// negated.
TEST_F(SkeletonTest, BonesFollowTheirParentsAndMirrorTheirMotion) {
  Skeleton moth = Rig(R"(
  A: {duration: 1, wing_*.move: [5, 0], wing_*.rotate: 90, body.scale: [9, 9]}
  B: {duration: 1, base: A, body.scale: [2, 1]})");
  moth.Apply(moth.Data().animations[1], 0);
  EXPECT_THAT(moth.BoneToSkeleton(kRightWing) * Vec2(3, -1), IsAt(32, 103));
  EXPECT_THAT(moth.BoneToSkeleton(kLeftWing) * Vec2(3, -1), IsAt(-32, 103));
}

// The unknown skin is logged and leaves Red on. Red has a sprite of its own for `awake` but none
// for `asleep`, so at 0.5 the default skin's one shows, until the cloak's `none` for that state
// hides it.
TEST_F(SkeletonTest, SkinsFallBackToTheDefaultAndAccessoriesLieOnTop) {
  Skeleton moth = Rig("  Doze: {duration: 1, body.show: {0.2: asleep, 0.6: awake}}");
  moth.SetSkin("Red");
  moth.SetSkin("Green");
  EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr("no skin 'Green'")));
  moth.Apply(moth.Data().animations[0], 0.1f);
  EXPECT_EQ(Shown(moth), "red");
  moth.Apply(moth.Data().animations[0], 0.5f);
  EXPECT_EQ(Shown(moth), "sleepy");
  moth.Wear("Cloak");
  EXPECT_EQ(Shown(moth), "");
}

TEST_F(SkeletonTest, AChangeBlendsFromThePoseBeforeButANewPropStartsInPlace) {
  Skeleton moth = Rig(R"(
  Left: {duration: 1, body.move: [-10, 0], body.rotate: 350}
  Right: {duration: 1, body.move: [30, 0], body.rotate: 30, wing.show: awake, wing_r.move: [0, 9]})");
  const auto& bones = moth.CurrentPose().bones;
  AnimationState state(moth);
  state.SetAnimation("Left", true);
  EXPECT_THAT(bones[kBody].move, IsAt(-10, 0));
  state.Advance(1);

  state.SetAnimation("Right", true);
  // Halfway through the blend, x is midway between -10 and 30, so 10. The rotation takes the short
  // way round: 350 counts as -10, and midway to 30 is 10, not 190. The wing is shown only by
  // Right, so its bone has no earlier pose to blend from and is at (0, 9) at once.
  state.Advance(AnimationState::kBlendSeconds / 2);
  EXPECT_THAT(bones[kBody].move, IsAt(10, 0));
  EXPECT_NEAR(bones[kBody].rotate, 10, 1e-3);
  EXPECT_THAT(bones[kRightWing].move, IsAt(0, 9));
}

TEST_F(SkeletonTest, PlaysLoopedOrOnceAtItsTimeScaleAndKeepsItsPoseWhenCleared) {
  Skeleton moth = Rig("  Spin: {duration: 1, body.rotate: {0: 0, 1 Linear: 100}}");
  const auto angle = [&moth] { return moth.CurrentPose().bones[kBody].rotate; };
  AnimationState state(moth);
  state.SetAnimation("Spin", false);
  state.Advance(1.25f);
  EXPECT_FLOAT_EQ(angle(), 100);

  state.timeScale = 0.5f;
  state.SetAnimation("Spin", true);
  // At half speed 2.5 seconds are 1.25 of the animation, which loops round to 0.25 and so to 25
  // degrees. The run before it, played once, stayed at its end instead.
  state.Advance(2.5f);
  state.ClearTracks();
  state.Advance(1);
  EXPECT_FLOAT_EQ(angle(), 25);
}

TEST_F(SkeletonTest, BadDataGivesFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"duration: 0", "duration above 0"},
      {"duration: 1, base: B", "an earlier animation"},
      {"duration: 1, leg.rotate: 1", "expected a bone"},
      {"duration: 1, body.spin: 1", "unknown key"},
      {"duration: 1, body.show: cross", "one of awake, asleep"},
      {"duration: 1, body.rotate: {0.5: 1, 0.2: 2}", "ascend"},
      {"duration: 1, body.rotate: {2: 1}", "ascend"},
      {"duration: 1, body.rotate: {0 Wobble: 1}", "perhaps an ease"},
      {"duration: 1, body.rotate: {every: 1}", "at least one key"},
  };
  for (const auto& [animation, message] : cases) {
    const std::string text = fmt::format("  A: {{{}}}", animation);
    EXPECT_THAT([&text] { Rig(text); }, ThrowsMessage<DataError>(testing::AllOf(
                                            HasSubstr("moth.yaml:15"), HasSubstr(message))));
  }
}

TEST_F(SkeletonTest, ASceneCannotAskForWhatTheSkeletonLacks) {
  for (const char* field : {"skin: Nil", "animation: Nil", "accessories: [Nil]"}) {
    const std::string yaml = fmt::format(
        "{{name: A, components: {{SkeletonGraphic: {{skeleton: cast/friends, {}}}}}}}", field);
    EXPECT_THAT([&] { Spawn(yaml); }, ThrowsMessage<DataError>(HasSubstr("'Nil'")));
  }
}

// Skin and animation are set while the object is still hidden, and must survive its waking. The
// follower stands before the figure among the children, yet has to match the figure's pose of the
// same frame. Both are siblings without a placement of their own, so the skeleton's space equals
// the follower's local space and the parent's mirroring cancels out.
TEST_F(SkeletonTest, AHiddenSkeletonTakesItsSkinAndAnimationAndAFollowerKeepsUpWithIt) {
  const auto root = Spawn(R"(
name: Skier
active: false
rect: {pos: [100, 0], scale: [-1, 1]}
children:
  - {name: Skis, components: {BoneFollower: {skeleton: Figure, bone: feet, offset: [20, 0]}}}
  - {name: Figure, components: {SkeletonGraphic: {skeleton: cast/friends}}})");
  const auto figure = Named<SkeletonGraphic>("Figure");
  figure->GetSkeleton().SetSkin("Juv");
  figure->State().SetAnimation("Jump_Cheer", true);
  root->Show();
  Wait(0.25f);

  EXPECT_EQ(figure->GetSkeleton().SkinName(), "Juv");
  const auto& bones = figure->Data().bones;
  const Affine feet = figure->GetSkeleton().BoneToSkeleton(FindNamed(bones, "feet") - bones.data());
  const Vec2 expected = feet * Vec2(20, 0);
  EXPECT_GT(expected.y, 10);
  const Transform& skis = Named("Skis")->transform();
  EXPECT_THAT(skis.LocalPosition(), IsAt(expected.x, expected.y));
  // The angle comes from the bone's y axis, which for a turn by t is (-sin t, cos t): an axis of
  // (-0.5, 0.866) gives 30 degrees.
  EXPECT_NEAR(skis.LocalEulerAngles().z, glm::degrees(std::atan2(-feet.y.x, feet.y.y)), 0.01);
}

}  // namespace
