/*
 * Launches the game with different results of the dependency check and follows it into the intro
 * scene. Whatever the check reports, the intro must open; the result decides only whether a
 * default app exists and whether an error is logged. A second test keeps hold of the persistent
 * host through several scene loads and counts the roots that bear its name.
 */
#include "toolkit/common/first_scene_init.h"

#include "engine/data/scenes.h"
#include "support/game_test.h"
#include "toolkit/common/ddol.h"

namespace {

using ORU::Common::DDOL;
using Sdk::DependencyStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An empty status is the case in which the check yields no result at all.
struct Check {
  std::optional<DependencyStatus> status;
  const char* logged;
};

// The fixture serves both TEST_P and TEST_F; GetParam may be called only in the former.
class StartUp : public GameTest, public testing::WithParamInterface<Check> {};

TEST_P(StartUp, GoesOnToTheIntroWhateverTheDependencyCheckReports) {
  const auto& analytics = game().Outside().standIns.analytics;
  // The status has to be in place before Launch, which runs the check.
  analytics->SetDependencyStatus(GetParam().status);
  game().Launch();
  ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 1));

  EXPECT_THAT(game().LogLines(), Contains(HasSubstr(GetParam().logged)));
  // An empty optional compares unequal to any value, so no result counts as not available.
  const bool isAvailable = GetParam().status == DependencyStatus::Available;
  EXPECT_EQ(analytics->Recorded().hasDefaultApp, isAvailable);
  EXPECT_TRUE(analytics->Recorded().isCollectionEnabled) << "the analytics manager was woken";
  if (isAvailable) {
    EXPECT_THAT(game().TakeErrors(), IsEmpty());
  } else {
    EXPECT_THAT(game().TakeErrors(),
                ElementsAre(HasSubstr("Could not resolve all Firebase dependencies")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, StartUp,
    testing::Values(Check{DependencyStatus::Available, "Init Firebase: Available"},
                    Check{DependencyStatus::UnavailableNeedsUpdate, "Init Firebase: Unavailable"},
                    Check{std::nullopt, "Init Firebase: "}));

TEST_F(StartUp, ThePersistentHostIsMadeOnceAndOutlivesEverySceneLoad) {
  DDOL& host = DDOL::Instance();
  DDOL::Setup();
  EXPECT_EQ(&DDOL::Instance(), &host);
  std::vector<bool> paused;
  host.OnApplicationPauseE.Add(nullptr, [&paused](bool isPaused) { paused.push_back(isPaused); });

  game().Launch();
  game().Open("Gameplay");
  game().Open("Intro");
  EXPECT_EQ(&DDOL::Instance(), &host);
  int hosts = 0;
  // Instance could return the first host even if a second had been made, so the roots are counted
  // by name too.
  for (const auto& root : World::Get().Roots()) hosts += root->Name() == "DDOL";
  EXPECT_EQ(hosts, 1);

  game().SetPaused(true);
  // A frame passes after each change, so pause and resume arrive as two separate reports.
  Step();
  game().SetPaused(false);
  Step();
  EXPECT_THAT(paused, ElementsAre(true, false));
}

}  // namespace
