#include <map>

#include "level2_fixture.h"
#include "levels/level2/bo_hung.h"

namespace {

enum Edge { kNone, kLeft, kRight, kBottom, kTop };

// Which line the point lies on, of those `inset` inside the screen's edges.
Edge OnEdgeLine(Vec2 point, float inset) {
  const Rect screen = VisibleWorld();
  const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
  if (near(point.x, screen.min.x + inset)) return kLeft;
  if (near(point.x, screen.max.x - inset)) return kRight;
  if (near(point.y, screen.min.y + inset)) return kBottom;
  if (near(point.y, screen.max.y - inset)) return kTop;
  return kNone;
}

TEST_F(Level2Test, ButterfliesComeFromAboveOrTheSidesAndNeverFlyTheSameWayTwice) {
  Confirm();
  Wait(0.2f);
  ASSERT_TRUE(player().TapOn(Named("TutorialPanel")));
  ASSERT_TRUE(player().WaitUntil([] { return !Butterflies().empty(); }));
  for (const auto& butterfly : Butterflies()) {
    EXPECT_NE(OnEdgeLine(PositionOf(butterfly), -3), kNone) << "enters 3 units outside";
    EXPECT_NE(OnEdgeLine(PositionOf(butterfly), -3), kBottom);
  }

  std::map<Level2::Butterfly*, std::vector<Edge>> legs;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    Step();
    for (const auto& butterfly : Butterflies()) {
      const Edge edge = OnEdgeLine(PositionOf(butterfly), 3);
      auto& seen = legs[&*butterfly];
      if (edge != kNone && (seen.empty() || seen.back() != edge)) seen.push_back(edge);
    }
  }
  int ends = 0;
  for (const auto& [butterfly, edges] : legs) {
    ends += std::ssize(edges);
    for (std::size_t i = 1; i < edges.size(); ++i) EXPECT_NE(edges[i], edges[i - 1]);
  }
  EXPECT_GT(ends, 20) << "the legs should end on the lines 3 units inside the edges";
}

struct Meadow {
  Vec2 size;
  bool bannerOnTop = false;
};

// The meadow at a screen shape, 16:9, 4:3, 20:9 and 16:10, with the banner where the advert layer
// put it.
class Level2Shapes : public Level2Test, public testing::WithParamInterface<Meadow> {
 protected:
  void SetUp() override {
    Restart({.size = GetParam().size});
    Level2Test::SetUp();
    if (GetParam().bannerOnTop) {
      const Ref<SceneObject> strip = Named("LocalAdBanner")->Child(0);
      strip->rect().SetAnchorMin({0.5f, 1});
      strip->rect().SetAnchorMax({0.5f, 1});
      strip->rect().SetPivot({0.5f, 1});
    }
  }
};

// Whole, though the screen's edge may cut it.
Rect BoundsOf(Ref<SceneObject> object) { return object->rect().WorldBounds(); }

TEST_P(Level2Shapes, ButterfliesAndBeetlesKeepClearOfTheBackButtonTheStarsAndTheBanner) {
  StartHunting();
  const Ref<SceneObject> counter = Named("StarCounter");
  Rect stars = BoundsOf(counter);
  for (const auto& part : counter->Children()) stars = stars.Union(BoundsOf(part));
  const std::vector<std::pair<const char*, Rect>> corners{
      {"the back button", BoundsOf(Named("BackButton"))},
      {"the star counter", stars},
      {"the advert banner", BoundsOf(Named("LocalAdBanner")->Child(0))}};
  for (int i = 0; i < 24; ++i) {
    Instantiate(Template::Find("levels/level2/bo_hung"), Named("BoHungParent"));
  }

  bool spiderCame = false;
  // The whole sky is theirs but those corners: legs that go up still end 3 units below the top.
  bool reachedTheTopLine = false;
  // Long enough for the spider to send the butterflies off the screen and let them back.
  for (int frame = 0; frame < 60 * 45; ++frame) {
    Step();
    spiderCame = spiderCame || controller->IsSpiderCame();
    // Now and then the lowest of those that fly all level is caught, and held low in the net.
    if (frame % 180 == 0 && !controller->IsCatching() && !controller->IsSpiderCame()) {
      const auto normal = WithId([](int id) { return id == -1; });
      const auto lowest = std::ranges::min(normal, {}, [](const Ref<Level2::Butterfly>& butterfly) {
        return PositionOf(butterfly).y;
      });
      controller->OnPointerClickBlockButterfly(&lowest->object());
    }
    std::vector<std::pair<const char*, Ref<SceneObject>>> creatures;
    // Caught ones too, as the net holds them, but not those shown off in a celebration.
    for (const auto& butterfly : Butterflies()) {
      creatures.emplace_back("a butterfly", &butterfly->object());
      reachedTheTopLine = reachedTheTopLine || OnEdgeLine(PositionOf(butterfly), 3) == kTop;
    }
    for (const auto& beetle : Named("BoHungParent")->Children()) {
      creatures.emplace_back("a beetle", beetle);
    }
    for (const auto& [creature, object] : creatures) {
      for (const auto& [corner, bounds] : corners) {
        ASSERT_FALSE(BoundsOf(object).Overlaps(bounds))
            << creature << " goes under " << corner << " at " << PositionOf(object).x << ", "
            << PositionOf(object).y;
      }
    }
  }
  EXPECT_TRUE(spiderCame);
  EXPECT_TRUE(reachedTheTopLine);
}

INSTANTIATE_TEST_SUITE_P(Screens, Level2Shapes,
                         testing::Values(Meadow{{1920, 1080}}, Meadow{{1440, 1080}},
                                         Meadow{{2400, 1080}}, Meadow{{1280, 800}},
                                         Meadow{{1920, 1080}, true}));

TEST_F(Level2Test, BeetlesCrossTheMeadowToAnotherEdgeFacingTheWayTheyGo) {
  StartHunting();
  const Rect screen = VisibleWorld();
  std::vector<Ref<SceneObject>> beetles;
  for (int i = 0; i < 24; ++i) {
    beetles.push_back(Instantiate(Template::Find("levels/level2/bo_hung"), Named("BoHungParent")));
  }
  Step();
  std::vector<Vec2> entries;
  for (const auto& beetle : beetles) {
    const Vec2 at = PositionOf(beetle);
    entries.push_back(at);
    // It has taken its first step.
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.1f; };
    const bool onSide = near(at.x, screen.min.x - 2) || near(at.x, screen.max.x + 2);
    const bool onTopOrBottom = near(at.y, screen.min.y - 2) || near(at.y, screen.max.y + 2);
    EXPECT_TRUE(onSide || onTopOrBottom) << "enters 2 units outside";
    const float along = onSide ? at.y : at.x;
    const float from = onSide ? screen.min.y : screen.min.x;
    const float to = onSide ? screen.max.y : screen.max.x;
    EXPECT_TRUE(along >= from + 0.4f && along <= to - 0.4f) << "keeps off the corners";
  }
  Wait(4);
  for (std::size_t i = 0; i < beetles.size(); ++i) {
    const float heading = PositionOf(beetles[i]).x - entries[i].x;
    if (std::abs(heading) > 0.1f) {
      EXPECT_EQ(beetles[i]->transform().LocalScale().x > 0, heading > 0);
    }
  }
  Wait(3.95f);
  for (std::size_t i = 0; i < beetles.size(); ++i) {
    ASSERT_TRUE(beetles[i]);
    const Vec2 entry = entries[i];
    const Vec2 exit = PositionOf(beetles[i]);
    const auto side = [&](Vec2 p, float beyond) {
      if (p.x <= screen.min.x - beyond) return kLeft;
      if (p.x >= screen.max.x + beyond) return kRight;
      if (p.y <= screen.min.y - beyond) return kBottom;
      if (p.y >= screen.max.y + beyond) return kTop;
      return kNone;
    };
    const Edge out = side(exit, 2.5f);
    ASSERT_NE(out, kNone) << "leaves 3 units outside";
    EXPECT_NE(out, side(entry, 1.5f)) << "never by the side it came in by";
    // Across the origin from where it came in. It is read a moment before it arrives, and one
    // frame's step may have carried its entry over the origin.
    const bool leavesBySide = out == kLeft || out == kRight;
    const float from = leavesBySide ? entry.y : entry.x;
    const float to = leavesBySide ? exit.y : exit.x;
    if (std::abs(from) > 0.1f) {
      EXPECT_LE(to * std::copysign(1.0f, from), 0.05f);
    }
  }
  Wait(0.2f);
  for (const auto& beetle : beetles) EXPECT_FALSE(beetle) << "gone on arrival";
}

}  // namespace
