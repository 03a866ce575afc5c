// The two analytics facades and the push token, against the local stand-ins.

#include <fmt/core.h>

#include "sdk/local_analytics.h"
#include "sdk/local_messaging.h"
#include "services/analytics/firebase_message_manager.h"
#include "services/analytics/ga_manager.h"
#include "services/analytics/ga_manager_old.h"
#include "support/game_test.h"

namespace {

using ORU::FirebaseLib::FA::GAManager;
using ORU::FirebaseLib::FCM::FirebaseMessageManager;
using testing::ElementsAre;

class Analytics : public GameTest {
 protected:
  Sdk::LocalAnalytics& Service() { return *game().Outside().standIns.analytics; }

  // Finds the text anywhere within a logged line, so whatever surrounds it does not matter.
  bool Logged(const std::string& line) {
    const auto lines = game().LogLines();
    return std::ranges::any_of(
        lines, [&](const std::string& logged) { return logged.find(line) != std::string::npos; });
  }
};

TEST_F(Analytics, TheAdvertFacadesSwitchesSeparateTheLogFromTheService) {
  GAManager& facade = GAManager::Instance();
  // The facade is shared, so its switches are copied whole here and put back after the loop.
  const GAManager shipped = facade;
  struct Case {
    bool debug;
    bool sendTracking;
  };
  for (const auto [debug, sendTracking] :
       {Case{true, true}, Case{false, true}, Case{true, false}}) {
    facade.debug = debug;
    facade.sendTracking = sendTracking;
    // Each case gets its own name, such as "event_false_true", so an event from an earlier round
    // cannot satisfy a later check.
    const std::string name = fmt::format("event_{}_{}", debug, sendTracking);
    facade.LogEvent(name);
    EXPECT_EQ(Logged("<color=yellow>GA log:</color> " + name), debug) << name;
    EXPECT_EQ(std::ranges::count(Service().EventNames(), name), sendTracking ? 1 : 0) << name;
  }
  facade = shipped;
  // `sendTracking` acts in the facade alone and must leave the service's own collection switched
  // on.
  EXPECT_TRUE(Service().Recorded().isCollectionEnabled);
}

TEST_F(Analytics, TheGamesFacadeBuildsItsNamesInLowerCaseAndSendsNoParameters) {
  const GAManagerOld& facade = GAManagerOld::Instance();
  facade.TrackInterstitialAdShown("MainMenu_Back");
  facade.TrackLevelStarted(3);
  // The muted flag chooses the verb, so false yields "unmute", and the place comes first in lower
  // case.
  facade.TrackMuteBgMusic(/*muted=*/false, "Title");
  const auto events = Service().Recorded().events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "mainmenu_back_show_ads_inter");
  EXPECT_EQ(events[1].name, "play_level_3");
  EXPECT_EQ(events[2].name, "title_unmute_background_music");
  for (const auto& event : events) EXPECT_TRUE(event.parameters.empty()) << event.name;
  EXPECT_TRUE(Logged("<color=yellow>GA log:</color> play_level_3"));
}

TEST_F(Analytics, ThePushTokenIsAskedForOnceAndHandedToEachWaiterOnce) {
  std::vector<std::string> early;
  std::vector<std::string> late;
  FirebaseMessageManager& holder = FirebaseMessageManager::Instance();
  // Asked before the token has arrived, so this callback has to be kept until it does.
  holder.CheckAndGetToken([&](const std::string& token) { early.push_back(token); });
  ASSERT_TRUE(player().WaitUntil([&] { return holder.IsTokenReady(); }, 5));
  // Gives the first waiter its token before the second one asks.
  Step();
  holder.CheckAndGetToken([&](const std::string& token) { late.push_back(token); });
  // Several extra steps, so that a second delivery to either waiter would show up in the lists.
  Step(3);
  EXPECT_THAT(early, ElementsAre(Sdk::LocalMessaging::kToken));
  EXPECT_THAT(late, ElementsAre(Sdk::LocalMessaging::kToken));
  EXPECT_EQ(&FirebaseMessageManager::Instance(), &holder);
  EXPECT_EQ(game().Outside().standIns.messaging->RequestCount(), 1);
}

}  // namespace
