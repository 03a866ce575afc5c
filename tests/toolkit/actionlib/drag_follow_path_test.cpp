/*
 * Tests an object dragged along a path in steps: how a drag is projected onto a step, how the path
 * is measured, what is reported, when the line is handed over and how an idle knife pulses. The
 * fixture's path is straight and 600 canvas units long, 6 in world units, so its 30 steps are 0.2
 * each and positions can be worked out by hand. CutLineHost::Current is shared state, so tests
 * that depend on a host set or clear it before they call Init.
 */
#include "toolkit/actionlib/drag_follow_path.h"

#include "support/game_test.h"
#include "toolkit/actionlib/cut_line_host.h"

namespace {

using ORU::ActionLib::CustomPath;
using ORU::ActionLib::CutLineHost;
using ORU::ActionLib::DragFollowPath;
using Dir = ORU::ActionLib::PointDir::DirOption;
using testing::ElementsAreArray;

// A round of cut lines that only counts the hand-overs.
class CountingHost : public CutLineHost {
 public:
  int PathIndex() const override { return pathIndex; }
  void SetLineIndex(int index) override { requested.push_back(index); }

  int pathIndex = 0;
  // The indexes asked for, in order of the calls and with repeats.
  std::vector<int> requested;
};

// Anchors with their handles a third of the way to their neighbours, so that each segment is a
// straight line travelled at an even speed.
std::string StraightPath(const std::vector<Vec2>& anchors, const std::string& firstDir) {
  std::string children;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    const Vec2 at = anchors[i];
    // Handles are relative to their anchor. Between anchors at 0 and 300 they stand at 100 and
    // 200; the outer handles of the first and last anchor have no neighbour and stay at zero.
    const Vec2 in = i > 0 ? (anchors[i - 1] - at) / 3.0f : Vec2();
    const Vec2 out = i + 1 < anchors.size() ? (anchors[i + 1] - at) / 3.0f : Vec2();
    // In a fmt string doubled braces print as single ones. Only the first anchor carries a
    // direction; the others say None.
    children += fmt::format(
        "{{name: Anchor, rect: {{pos: [{}, {}]}}, "
        "components: {{ORU.ActionLib.PointDir: {{dir: {}}}}}, "
        "children: [{{name: In, rect: {{pos: [{}, {}]}}}}, {{name: Out, rect: {{pos: [{}, "
        "{}]}}}}]}},",
        at.x, at.y, i == 0 ? firstDir : "None", in.x, in.y, out.x, out.y);
  }
  return "{name: Path, rect: {}, components: {ORU.ActionLib.CustomPath: {}}, children: [" +
         children + "]}";
}

TEST(DragFollowPathProjection, MovesAlongTheStepAsFarAsTheNearerOfTwoPoints) {
  const struct {
    Vec2 drag, step;
    Dir dir;
    Vec2 expected;
  } cases[] = {
      {{0.2f, 0}, {1, 1}, Dir::Right, {0.14142f, 0.14142f}},  // as long as the drag
      {{0.2f, 5}, {1, 1}, Dir::Right, {0.2f, 0.2f}},          // as far along x as the drag
      {{-0.2f, 5}, {1, 1}, Dir::Right, {0, 0}},               // against the direction
      {{0.3f, 0.2f}, {0, -1}, Dir::Down, {0, 0}},
      {{0.3f, -0.2f}, {0, -1}, Dir::Down, {0, -0.2f}},
      {{0.3f, 0.2f}, {2, 0}, Dir::Up, {0.3f, 0}},
      {{0.5f, 0.5f}, {1, 1}, Dir::None, {0, 0}},
  };
  // For the drag (0.2, 0) on the step (1, 1), the point as far out as the drag is long is (0.141,
  // 0.141) and the one level with it along x is (0.2, 0.2), so the first is nearer. For (0.2, 5)
  // the length is about 5, and the point level along x wins.
  for (const auto& c : cases) {
    EXPECT_THAT(DragFollowPath::Project(c.drag, c.step, c.dir), IsAt(c.expected.x, c.expected.y))
        << c.drag.x << ", " << c.drag.y;
  }
}

class DragFollowPathTest : public GameTest {
 protected:
  // The step count is passed as text and pasted into the template, so a bad count is met while the
  // object is being spawned.
  Ref<DragFollowPath> Build(const std::string& breakPoint = "30") {
    const Ref<SceneObject> line =
        Spawn("{name: Line, rect: {}, children: [" + StraightPath({{-300, 0}, {300, 0}}, "Right") +
              ", {name: Knife, rect: {size: [100, 100]}, image: art/kit/hand, components: {"
              "EventTrigger: {}, ORU.ActionLib.DragFollowPath: {dragObject: ., movePath: Path, "
              "breakPoint: " +
              breakPoint + "}}}]}");
    return *line->FindInside("Knife")->GetComponent<DragFollowPath>();
  }

  // Drag events of 0.25 world units rightwards, one a frame, each more than a step of 0.2.
  void DragRight(int events) {
    const Vec2 start = PositionOf(Named("Knife"));
    player().Press(start);
    for (int event = 1; event <= events; ++event) {
      // Positions count from the press and not from the knife, so the pointer runs ahead: after 24
      // events it has gone 6 units and the knife 24 steps of 0.2, or 4.8.
      player().MoveTo(start + Vec2(0.25f * static_cast<float>(event), 0), 0);
    }
    player().Release();
  }

  Ref<CountingHost> AddHost(int pathIndex) {
    const Ref<CountingHost> host = Named("Gameplay")->AddComponent<CountingHost>();
    host->pathIndex = pathIndex;
    CutLineHost::Current = host;
    return host;
  }
};

TEST_F(DragFollowPathTest, MeasuresThePathWhenItIsLoaded) {
  Spawn(StraightPath({{0, 0}, {300, 0}, {300, 400}}, "Right"));
  const Ref<CustomPath> path = Named<CustomPath>("Path");
  EXPECT_THAT(path->PathLengths(),
              testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{300, 400}));
  EXPECT_NEAR(path->TotalLength(), 700, 0.01f);

  // Half of 700 is 350, which is 50 beyond the corner at 300: segment 1, at 50 of its 400. Lengths
  // are in canvas units, but GetPos answers in world units, hence (3, 0.5).
  const auto [segment, t] = path->GetInforPath(0.5f);
  EXPECT_EQ(segment, 1);
  EXPECT_NEAR(t, 50.0f / 400, 1e-4f);
  EXPECT_THAT(path->GetPos(0.5f), IsAt(3, 0.5f));
  EXPECT_THAT(path->GetPos(2.0f), IsAt(3, 4)) << "past the end";
}

TEST_F(DragFollowPathTest, RefusesPathsAndStepCountsThatCannotBeCut) {
  EXPECT_THROW(Spawn(StraightPath({{0, 0}}, "Right")), DataError) << "one anchor";
  EXPECT_THROW(Spawn(StraightPath({{0, 0}, {0, 0}}, "Right")), DataError) << "no length";
  for (const char* breakPoint : {"29", "31", "5", "55"}) {
    // Four fifths of 29 is 23.2 and of 31 is 24.8, so no whole step lands there.
    EXPECT_THROW(Build(breakPoint), DataError) << breakPoint << " steps never reach 0.8 exactly";
  }
  EXPECT_NO_THROW(Build("15"));
}

TEST_F(DragFollowPathTest, ReportsEachStepAndHandsTheLineOverAtFourFifths) {
  const Ref<DragFollowPath> line = Build();
  const Ref<CountingHost> host = AddHost(0);
  std::vector<float> reported;
  line->OnProgress.Add(nullptr, [&](float progress) { reported.push_back(progress); });
  line->Init();
  // Read after Init, when the knife stands at the start of the path, -300 canvas units or -3 in
  // the world.
  const Vec2 start = PositionOf(Named("Knife"));
  EXPECT_THAT(start, IsAt(-3, 0));

  DragRight(24);
  std::vector<float> expected;
  // Divided afresh for each step and not summed, because the match below compares the floats
  // exactly.
  for (int step = 1; step <= 24; ++step) expected.push_back(static_cast<float>(step) / 30);
  EXPECT_THAT(reported, ElementsAreArray(expected)) << "one step per drag event at most";
  // Step 24 is exactly 0.8, yet reaching it does not ask the host for a line; that takes a further
  // drag.
  EXPECT_TRUE(host->requested.empty());

  DragRight(3);
  EXPECT_EQ(reported.size(), 24u) << "25/30 is never reported";
  EXPECT_FALSE(host->requested.empty());
  EXPECT_EQ(host->requested.front(), 1);
  EXPECT_FLOAT_EQ(line->Progress(), 0.8f);
}

TEST_F(DragFollowPathTest, WithoutAHostTheObjectGoesOnToTheEndOfThePath) {
  const Ref<DragFollowPath> line = Build("10");
  // Clears any host set earlier, since with one the line would be handed over at 0.8.
  CutLineHost::Current = {};
  line->Init();
  player().Press(PositionOf(Named("Knife")));
  // Ten steps of 0.6 cover the path. Each move of 0.7 is longer than a step, and 14 of them carry
  // the pointer well past the end at 3.
  for (int event = 1; event <= 14; ++event) player().MoveTo(Vec2(-3 + 0.7f * event, 0), 0);
  player().Release();
  EXPECT_FLOAT_EQ(line->Progress(), 1);
  EXPECT_THAT(PositionOf(Named("Knife")), IsAt(3, 0));

  line->Reset();
  EXPECT_EQ(line->Progress(), 0);
  EXPECT_THAT(PositionOf(Named("Knife")), IsAt(-3, 0));
}

TEST_F(DragFollowPathTest, AnIdleKnifeOnAnOddLinePulsesMirrored) {
  const Ref<DragFollowPath> line = Build();
  AddHost(1);
  line->Init();
  const auto scaleX = [] { return Named("Knife")->transform().LocalScale().x; };
  // The pulse runs from about second 3 to second 4, and the looks fall at 2.9, 3.4 and 4.1. Before
  // the first pulse the scale is still 1; afterwards the mirrored -1 remains.
  Wait(2.9f);
  EXPECT_FLOAT_EQ(scaleX(), 1);
  Wait(0.5f);
  EXPECT_LT(scaleX(), -1.0f);
  Wait(0.7f);
  EXPECT_NEAR(scaleX(), -1, 1e-4f);
  EXPECT_THAT(Named("Knife")->transform().LocalScale(), IsAt(-1, 1));

  player().Press(PositionOf(Named("Knife")));
  Wait(4);
  EXPECT_NEAR(scaleX(), -1, 1e-4f) << "a press disarms the hint";
  player().Release();
}

TEST_F(DragFollowPathTest, AfterManyShortStrokesTheIdleKnifePulsesOnceEveryFourSeconds) {
  const Ref<DragFollowPath> line = Build();
  AddHost(0);
  line->Init();
  // Each stroke interrupts the idle time and starts it again. A hint left over from an earlier
  // stroke would show up below as an extra or early pulse.
  for (int stroke = 0; stroke < 3; ++stroke) {
    Wait(0.5f);
    const Vec2 knife = PositionOf(Named("Knife"));
    player().Press(knife);
    player().MoveTo(knife + Vec2(0.3f, 0), 0.1f);
    player().Release();
  }

  // The stretches of time in which the knife is not at rest.
  std::vector<std::pair<float, float>> pulses;
  const float idleFrom = Time::Now();
  while (Time::Now() - idleFrom < 12.5f) {
    Step();
    const Vec3 scale = Named("Knife")->transform().LocalScale();
    if (glm::distance(scale, Vec3(1)) < 1e-4f) continue;
    const float at = Time::Now() - idleFrom;
    // More than 0.1 seconds since the last moving frame starts a new pulse; a shorter gap, as when
    // the scale passes through 1, extends the last one.
    if (pulses.empty() || at - pulses.back().second > 0.1f) pulses.emplace_back(at, at);
    pulses.back().second = at;
  }
  // In 12.5 seconds pulses begin at about 3, 7 and 11; the next would come at 15.
  ASSERT_EQ(pulses.size(), 3u);
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    const auto [from, to] = pulses[i];
    EXPECT_NEAR(from, 3 + 4.0f * static_cast<float>(i), 0.1f) << i;
    EXPECT_NEAR(to - from, 1, 0.1f) << i;
  }
}

}  // namespace
