/*
 * Sends presses, moves and releases to a scene and checks which object hears of them and in what
 * order. Square makes a target whose listeners write lines such as "Item drag" into a list that
 * Events hands over and empties. The player acts like a user and lets the game step. Post only
 * queues an event, so several can fall within one step or come from a second finger. Positions are
 * in world units, a hundred layout units each.
 */
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Kind = InputEvent::Kind;

class Pointer : public GameTest {
 protected:
  // A square of two world units with an event trigger whose events, hovering apart, are recorded.
  Ref<SceneObject> Square(const std::string& name, int x, Ref<SceneObject> parent = {}) {
    // Position and size are in layout units: an x of 500 puts the centre at world x 5, and the
    // square reaches 1 to each side.
    const auto square = Spawn(
        fmt::format("{{name: {}, rect: {{pos: [{}, 0], size: [200, 200]}}, image: {{}}}}", name, x),
        parent);
    auto& entries = square->AddComponent<EventTrigger>()->entries;
    using enum EventTriggerType;
    for (const auto& [type, word] : {std::pair{PointerDown, "down"},
                                     {PointerUp, "up"},
                                     {PointerClick, "click"},
                                     {BeginDrag, "begin"},
                                     {Drag, "drag"},
                                     {EndDrag, "end"},
                                     {Drop, "drop"}}) {
      // The line is captured by value, since name is a reference that may be gone when the event
      // comes.
      entries.emplace_back(type).listeners.Add(
          nullptr, [this, line = name + " " + word] { _events.push_back(line); });
    }
    return square;
  }

  std::vector<std::string> Events() { return std::exchange(_events, {}); }
  static void Post(Kind kind, Vec2 world, int finger = 0) {
    Input::Post({kind, WorldToScreen(world), finger});
  }

  std::vector<std::string> _events;
};

TEST_F(Pointer, GoesToTheTopmostGraphicAndUpToWhoeverHandlesIt) {
  Square("Below", 0);
  const auto top = Square("Top", 100);
  Spawn("{name: Icon, rect: {pos: [300, 0], size: [100, 100]}, image: {}}", top);
  Spawn("{name: Veil, rect: {anchor: stretch}, image: {raycastTarget: false}}");
  // At 0.5 both squares lie under the finger and the later one wins. At 4 it hits the icon, which
  // handles nothing, so its parent Top gets the events. The veil covers all of this but takes no
  // touches.
  for (const auto& [x, name] : {std::pair{-0.5f, "Below"}, {0.5f, "Top"}, {4.0f, "Top"}}) {
    player().Tap({x, 0});
    const std::string who = name;
    EXPECT_THAT(Events(), ElementsAre(who + " down", who + " up", who + " click"));
  }
}

TEST_F(Pointer, MasksGroupsSortingAndTransparentPixelsDecideWhatIsHit) {
  Spawn(R"(
name: Screen
children:
  - {name: Lifted, rect: {pos: [0, 400], size: [99, 99]}, image: {sorting: {layer: Hud}}}
  - {name: Ground, rect: {size: [1920, 1080]}, image: {}}
  - name: Window
    rect: {pos: [-500, 0], size: [100, 100]}
    components: {Mask: {}}
    children: [{name: Clipped, rect: {size: [400, 400]}, image: {}}]
  - name: Group
    components: {CanvasGroup: {blocksRaycasts: false}}
    children: [{name: Ghost, rect: {size: [100, 100]}, image: {}}]
  - {name: Star, rect: {pos: [500, 0]}, image: {sprite: art/kit/star, alphaHitThreshold: 0.1}}
  - {name: Padded, rect: {pos: [0, -400], size: [20, 20]}, image: {hitPadding: [80, 80]}})");
  // The mask ends at -4.5, so -4 misses Clipped although that reaches -3. Ghost lies in a group
  // that lets touches through. The point (5.6, 0.6) is in a transparent corner of the star. Padded
  // reaches only 0.1 from its centre, but its padding of 80 makes that 0.9.
  const std::pair<Vec2, const char*> kCases[] = {
      {{0, 4}, "Lifted"}, {{-5, 0}, "Clipped"},     {{-4, 0}, "Ground"},   {{0, 0}, "Ground"},
      {{5, 0}, "Star"},   {{5.6f, 0.6f}, "Ground"}, {{0.8f, -4}, "Padded"}};
  for (const auto& [point, name] : kCases) EXPECT_EQ(Playtest::TouchedAt(point)->Name(), name);
}

TEST_F(Pointer, ADragStaysWithTheGrabbedObjectAndDropsBeforeItEnds) {
  Square("Item", 0);
  Square("Box", 500);
  player().Press({0, 0});
  // A movement of 0.1 is too short to begin a drag.
  player().MoveTo({0.1f, 0}, 0);
  EXPECT_THAT(Events(), ElementsAre("Item down"));

  // Both moves are queued before the next step, so they make one drag event; the steps after them,
  // without movement, add none.
  Post(Kind::Move, {2, 0});
  Post(Kind::Move, {5, 0});
  Step(3);
  EXPECT_THAT(Events(), ElementsAre("Item begin", "Item drag"));
  player().Release();
  // The box under the finger hears of the drop before the item's drag ends. There is no click, as
  // the finger was let go away from the item.
  EXPECT_THAT(Events(), ElementsAre("Item up", "Box drop", "Item end"));
}

TEST_F(Pointer, AWobblyTapClicksUnlessAnotherObjectTookTheDrag) {
  const auto list = Square("List", 0);
  // Long enough for a drag, yet released over the pressed square, so the click comes as well. The
  // square also receives the drop of itself.
  player().Drag({0, 0}, {0.5f, 0}, 0);
  EXPECT_THAT(Events(), ElementsAre("List down", "List begin", "List drag", "List up", "List click",
                                    "List drop", "List end"));

  int clicks = 0;
  const char* kButton = "{name: B, rect: {size: [200, 200]}, image: {}, components: {Button: {}}}";
  Spawn(kButton, list)->GetComponent<Button>()->onClick.Add(nullptr, [&] { ++clicks; });
  // The list above the button takes the drag, and that costs the button its click.
  player().Drag({0, 0}, {0.5f, 0});
  EXPECT_EQ(clicks, 0);
  // Outside the list nobody takes the drag, so the same gesture now clicks.
  list->Child(0)->SetParent(list->Parent());
  player().Drag({0, 0}, {0.5f, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AnObjectHiddenInMidDragGetsNothingMore) {
  const auto item = Square("Item", 0);
  player().Press({0, 0});
  player().MoveTo({0.5f, 0});
  item->Hide();
  // Discards what came up to and including the hiding; from here on nothing may follow.
  Events();
  player().MoveTo({0, 0});
  player().Release();
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Pointer, ATouchShowsEachPhaseHoweverQuickAndHoveringShowsNone) {
  // No finger is down yet, so this move must not show up as a touch.
  Post(Kind::Move, {3, 3});
  Post(Kind::Press, {0, 0});
  Post(Kind::Move, {1, 0});
  Post(Kind::Release, {1, 0});
  Post(Kind::Move, {3, 3});
  // The whole gesture was queued at once, yet each step shows a single phase, so even a very quick
  // touch can be seen by code that looks once a frame.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }
  Step();
  EXPECT_TRUE(Input::Touches().empty());
  // The last move came after the release, so the pointer stays where the finger left.
  EXPECT_THAT(Input::PointerWorldPosition(), IsAt(1, 0));
}

TEST_F(Pointer, PausingReleasesTheDrag) {
  Square("Item", 0);
  player().Press({0, 0});
  player().MoveTo({3, 0});
  Events();
  // Paused and resumed without a step in between: the drag must still end, with neither a drop nor
  // a click.
  game().SetPaused(true);
  game().SetPaused(false);
  Step();
  EXPECT_THAT(Events(), ElementsAre("Item up", "Item end"));
}

TEST_F(Pointer, ANewFingerTakesOverOnlyFromOneThatIsLyingStill) {
  Input::SetMultiTouch(false);
  Square("Palm", -500);
  Square("Toy", 500);
  player().Press({-5, 0});
  // The first finger has only just landed, so this tap beside it is ignored.
  Post(Kind::Press, {5, 0}, 1);
  Post(Kind::Release, {5, 0}, 1);
  Wait(1);
  EXPECT_THAT(Events(), ElementsAre("Palm down"));

  // By now the palm has lain still for a second, so the new finger takes over: the palm gets its
  // up without a click, and its own later release adds nothing.
  Post(Kind::Press, {5, 0}, 2);
  Post(Kind::Release, {5, 0}, 2);
  Wait(1);
  player().Release();
  EXPECT_THAT(Events(), ElementsAre("Palm up", "Toy down", "Toy up", "Toy click"));
}

TEST_F(Pointer, AFingerInMidDragKeepsItWhenAnotherLands) {
  Input::SetMultiTouch(false);
  Square("Item", 0);
  Square("Toy", 500);
  player().Press({0, 0});
  player().MoveTo({1, 0}, 0.5f);
  Events();
  for (int step = 1; step <= 30; ++step) {
    // Moves a little in each step, so the finger never counts as lying still when the other lands
    // at step 10. Thirty steps give thirty drags and end at 1 + 3 = 4.
    Post(Kind::Move, {1 + 0.1f * static_cast<float>(step), 0});
    if (step == 10) Post(Kind::Press, {5, 0}, 1);
    Step();
  }
  Post(Kind::Release, {5, 0}, 1);
  Step();
  EXPECT_THAT(Events(), AllOf(SizeIs(30), Each("Item drag")));
  EXPECT_THAT(Input::PointerWorldPosition(), IsAt(4, 0));
}

TEST_F(Pointer, EnterAndExitFollowAFingerThatIsDown) {
  auto& entries = Square("Log", 0)->GetComponent<EventTrigger>()->entries;
  entries.emplace_back(EventTriggerType::PointerEnter).listeners.Add(nullptr, [this] {
    _events.push_back("enter");
  });
  entries.emplace_back(EventTriggerType::PointerExit).listeners.Add(nullptr, [this] {
    _events.push_back("exit");
  });
  // Pressed outside the square, then led across it and back onto it: enter and exit on the way to
  // 3, enter at 0. Letting go is the last exit.
  player().Press({-3, 0});
  player().MoveTo({3, 0});
  player().MoveTo({0, 0});
  player().Release();
  EXPECT_THAT(Events(), ElementsAre("enter", "exit", "enter", "exit"));
}

}  // namespace
