#include <thread>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "playtest/player.h"
#include "sdk/local_ad_network.h"
#include "sdk/local_analytics.h"
#include "services/ads/ads_admob.h"
#include "services/ads/const_value.h"
#include "services/ads/counters.h"
#include "services/house_server.h"

namespace {

using namespace ORU::Ads;
using Sdk::AdFormat;
using Fail = Sdk::LocalAdNetwork::Step;
using testing::ElementsAre;

// Seconds of game time that hold interstitials back after an interstitial and after a rewarded
// video. They have to agree with the manager's own intervals, since the tests wait exactly by
// them.
constexpr float kInterInterval = 180;
constexpr float kRewardVideoInterval = 60;

// Both networks, with the house server on this machine.
class AdChoice : public HouseServerTest {
 protected:
  explicit AdChoice(bool isHouseNetworkOn = true)
      : HouseServerTest({.isAdNetworkOn = true, .isHouseNetworkOn = isHouseNetworkOn}) {}

  Sdk::LocalAdNetwork& Network() { return *game().Outside().standIns.adNetwork; }

  // Both networks must have an advert before a test asks whose turn it is. Otherwise the fallback
  // to whichever one is loaded would decide the result.
  void BothNetworksReady() {
    ServeEverything();
    StepUntil([] { return House().HasAdsFromServer(); }, "house adverts ready");
    Wait(1);
    ASSERT_TRUE(Ads().AdmobControl().HasInter());
  }

  static bool Shows(std::string_view name) {
    // Find may come back empty, which counts as not shown.
    const auto found = SceneObject::Find(name);
    return found && found->IsActiveInHierarchy();
  }

  // Which network's advert came up, after closing it as a child would.
  std::string WatchInterstitial() {
    // A vector rather than a flag, so that a callback that runs twice is noticed.
    std::vector<bool> finished;
    Ads().ShowInterstitial("", [&](bool shown) { finished.push_back(shown); });
    Wait(0.5f);
    std::string network = "none";
    if (Shows("LocalAdCard")) {
      network = "admob";
      // With the half second above, the local card is 2.5 s old when tapped. The house advert's
      // close button takes longer to work, so that one gets 6 s.
      Wait(2);
      player().TapOn(Named("LocalAdCard")->FindInside("CloseButton"));
    } else if (Shows("HouseInterstitial")) {
      network = "house";
      Wait(5.5f);
      player().TapOn(Named("HouseInterstitial")->FindInside("CloseButton"));
    }
    Wait(0.5f);
    // Exactly one answer is due: true if an advert came up, false if none did.
    EXPECT_THAT(finished, ElementsAre(network != "none")) << network;
    EXPECT_EQ(Time::Scale(), 1);
    return network;
  }

  int LoadsOf(AdFormat format) {
    return static_cast<int>(
        std::ranges::count(Network().Recorded().loads, format, &Sdk::LocalAdNetwork::Load::format));
  }
};

// Shows 3, 6 and 9 are the house network's turns. It takes the first two, which uses up its
// allowance, so the ninth goes to admob although the turn is right.
TEST_F(AdChoice, EveryThirdAdvertIsTheHouseNetworksUntilItsAllowanceIsUsed) {
  BothNetworksReady();
  std::vector<std::string> served;
  for (int show = 0; show < 9; ++show) {
    served.push_back(WatchInterstitial());
    // Lets the interval pass, so that the next show is not refused for coming too soon.
    Wait(kInterInterval);
  }
  EXPECT_THAT(served, ElementsAre("admob", "admob", "house", "admob", "admob", "house", "admob",
                                  "admob", "admob"));
  EXPECT_EQ(Counters::Read(ConstValue::ShowAdCountKey), 9);
  EXPECT_EQ(Counters::Read(ConstValue::ShowKezAdCountKey), 2);
}

TEST_F(AdChoice, AClickedHouseAdvertIsOnlyAFallBack) {
  BothNetworksReady();
  Counters::Raise(ConstValue::ClickKezAdCountKey);
  // Two counted shows make the next one the third, which would be the house network's.
  Counters::Raise(ConstValue::ShowAdCountKey);
  Counters::Raise(ConstValue::ShowAdCountKey);
  EXPECT_EQ(WatchInterstitial(), "admob") << "the house network's turn, but it was clicked";
  Wait(kInterInterval);

  // Loads have to fail before the loaded interstitial is dropped, or a fresh one could take its
  // place and the house network would not be needed.
  Network().SetFailing(Fail::Load);
  Ads().AdmobControl().DestroyInter();
  EXPECT_EQ(WatchInterstitial(), "house");
  EXPECT_GE(LoadsOf(AdFormat::Interstitial), 2) << "a load was asked for on the way";
  game().TakeErrors();  // the failed loads
}

TEST_F(AdChoice, InterstitialsWaitTheirIntervalOfGameTime) {
  BothNetworksReady();
  EXPECT_EQ(WatchInterstitial(), "admob");
  Wait(kInterInterval - 10);
  EXPECT_FALSE(Ads().HasInters()) << "an advert is loaded, but it is too soon";
  // If stopped time counted, 170 + 60 = 230 s would be well past the 180 and the next check would
  // fail. As it is, the last 10 s complete the interval.
  Time::SetScale(0);
  Wait(60);
  EXPECT_FALSE(Ads().HasInters()) << "stopped time does not count";
  Time::SetScale(1);
  Wait(10);
  EXPECT_TRUE(Ads().HasInters());

  std::vector<std::string> rewards;
  Ads().ShowRewardVideo(
      "", [&] { rewards.push_back("success"); }, [&] { rewards.push_back("closed"); });
  Wait(5.5f);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  Wait(0.5f);
  EXPECT_THAT(rewards, ElementsAre("success", "closed"));
  EXPECT_FALSE(Ads().HasInters()) << "a rewarded video holds interstitials back too";
  Wait(kRewardVideoInterval + 1);
  EXPECT_TRUE(Ads().HasInters());
}

TEST_F(AdChoice, NothingLoadedAnywhereReportsFalseAndAsksForALoad) {
  Network().SetFailing(Fail::Load);
  Ads();
  Wait(1);
  const int loads = LoadsOf(AdFormat::Interstitial);
  std::vector<bool> finished;
  Ads().ShowInterstitial("", [&](bool shown) { finished.push_back(shown); });
  // No frame runs between the call and this check, so the refusal has to arrive before
  // ShowInterstitial returns.
  EXPECT_THAT(finished, ElementsAre(false));
  // A show that found no advert must not move the turn on towards the house network.
  EXPECT_EQ(Counters::Read(ConstValue::ShowAdCountKey), 0);
  Wait(3);
  EXPECT_GT(LoadsOf(AdFormat::Interstitial), loads);
  game().TakeErrors();
}

// The adapter alone, with the house network switched off.
class AdNetwork : public AdChoice {
 protected:
  AdNetwork() : AdChoice(/*isHouseNetworkOn=*/false) {}

  static bool PopupIsOpen() {
    return Named("RewardInterPopup")->FindInside("Dialog")->IsActiveInHierarchy();
  }

  // The game time of each load of `format` until `seconds` have passed.
  std::vector<double> LoadTimes(AdFormat format, float seconds) {
    std::vector<double> times;
    // Steps frame by frame and notes the time whenever the number of loads has grown, so a time is
    // exact to one frame. Game time has to be running, because the loop ends by it.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
      const int before = LoadsOf(format);
      Step();
      if (LoadsOf(format) > before) times.push_back(Time::Now());
    }
    return times;
  }

  // Both callbacks keep a reference to `heard`, so it has to outlive the popup and the advert.
  void OpenRewardPopup(std::vector<std::string>& heard) {
    ASSERT_TRUE(Ads().HasRewardInter());
    Ads().ShowRewardInter(
        "", [&] { heard.push_back("success"); }, [&] { heard.push_back("closed"); }, "BuyItem");
    Step();
    ASSERT_TRUE(PopupIsOpen());
  }

  static std::string Countdown() {
    return Named("RewardInterPopup")
        ->FindInside("RunButton")
        ->FindInside("Label")
        ->GetComponent<Text>()
        ->GetText();
  }
};

TEST_F(AdNetwork, AFailedLoadIsTriedAgainAfterLongerAndLongerWaits) {
  Network().SetFailing(Fail::Load);
  Ads();
  const auto times = LoadTimes(AdFormat::Interstitial, 40);
  // The first load and the retries after 2, 5, 10 and 20 s end at 37 s, inside the 40. The sixth
  // load would follow 60 s later, at 97 s.
  ASSERT_EQ(times.size(), 5u);
  const double expected[] = {2, 5, 10, 20};
  for (std::size_t retry = 1; retry < times.size(); ++retry) {
    EXPECT_NEAR(times[retry] - times[retry - 1], expected[retry - 1], 0.1) << retry;
  }
  Network().SetFailing(Fail::Load, false);
  // About 3 s of the 60 s wait have gone by already, so 61 more are sure to reach its end.
  Wait(61);
  EXPECT_TRUE(Ads().AdmobControl().HasInter()) << "the 60 s wait ended in a load that worked";
  game().TakeErrors();
}

TEST_F(AdNetwork, EventsFromTheNetworksThreadReachTheGameOnTheMainLoop) {
  Ads();
  Wait(1);
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  ASSERT_TRUE(Ads().HasInters());
  // Records the thread instead of the result. The network raises its events on its own thread, and
  // game code must not be called from there.
  Ads().ShowInterstitial("", [&](bool) { threads.push_back(std::this_thread::get_id()); });
  Wait(2.5f);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  Wait(0.5f);
  EXPECT_THAT(threads, ElementsAre(mainThread));

  // A copy with a name, so that the iterator found in it stays valid for the checks below.
  const auto events = game().Outside().standIns.analytics->Recorded().events;
  const auto paid =
      std::ranges::find(events, "paid_ad_impression", &Sdk::LocalAnalytics::Event::name);
  ASSERT_NE(paid, events.end());
  ASSERT_EQ(paid->parameters.size(), 5u);
  // Parameters are looked up by position, so their order is tested along with their values.
  EXPECT_EQ(paid->parameters[3].name, "adunitid");
  EXPECT_EQ(std::get<std::string>(paid->parameters[3].value),
            Network().TestUnitId(AdFormat::Interstitial, Sdk::AdPlatform::Ios));
  EXPECT_EQ(std::get<std::string>(paid->parameters[4].value), Sdk::LocalAdNetwork::kAdapterName);
  EXPECT_THAT(game().Outside().standIns.analytics->EventNames(),
              testing::Contains("inter_show_admob_"));
}

TEST_F(AdNetwork, ThePopupCountsDownInRealTimeAndThenShowsTheAdvert) {
  Ads();
  Wait(1);
  std::vector<std::string> heard;
  OpenRewardPopup(heard);
  EXPECT_EQ(Countdown(), "Video starting in 5...");
  // The last argument of ShowRewardInter names the one banner to show, and the others have to be
  // switched off.
  for (const auto& banner : Named("RewardInterPopup")->FindInside("Banners")->Children()) {
    EXPECT_EQ(banner->IsActiveInHierarchy(), banner->Name() == "BuyItem");
  }
  Time::SetScale(0);
  // Two full seconds have gone, so 5 has become 3. The next wait brings the total to 5.2 s, past
  // the end of the countdown.
  Wait(2.2f);
  EXPECT_EQ(Countdown(), "Video starting in 3...");
  Wait(3);
  EXPECT_FALSE(PopupIsOpen());
  ASSERT_TRUE(Shows("LocalAdCard"));
  Wait(5.5f);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre("success", "closed"));
}

TEST_F(AdNetwork, ThePopupsButtonsRunTheAdvertAtOnceOrNothingAtAll) {
  Ads();
  Wait(1);
  std::vector<std::string> heard;
  OpenRewardPopup(heard);
  ASSERT_TRUE(player().TapOn(Named("RewardInterPopup")->FindInside("CloseButton")));
  // Longer than the 5 s countdown, so an advert still pending after the popup was closed would
  // have appeared by now.
  Wait(6);
  EXPECT_FALSE(Shows("LocalAdCard"));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(Ads().HasInters()) << "the pause began when the popup opened";

  // The helper asserts HasRewardInter, so this also shows that the pause for plain interstitials
  // does not block the popup and that closing it did not use up the advert.
  OpenRewardPopup(heard);
  ASSERT_TRUE(player().TapOn(Named("RewardInterPopup")->FindInside("RunButton")));
  Wait(0.5f);
  ASSERT_TRUE(Shows("LocalAdCard"));
  Wait(5);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre("success", "closed")) << "the advert ran once";
}

TEST_F(AdNetwork, ARewardedAdvertThatCannotBeShownOrPaysNothingGivesNoReward) {
  Ads();
  Wait(1);
  std::vector<std::string> heard;
  // Set after the load has finished, so the advert is ready and the popup opens. The failure comes
  // only when the advert is to be shown.
  Network().SetFailing(Fail::Show);
  OpenRewardPopup(heard);
  // Counted just before the tap, so the one extra load below belongs to the failed show.
  const int loads = LoadsOf(AdFormat::RewardedInterstitial);
  ASSERT_TRUE(player().TapOn(Named("RewardInterPopup")->FindInside("RunButton")));
  Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre("closed")) << "a failed presentation is told";
  EXPECT_EQ(LoadsOf(AdFormat::RewardedInterstitial), loads + 1) << "and the next one loaded";
  EXPECT_TRUE(Ads().HasRewardInter());
  Network().SetFailing(Fail::Show, false);

  heard.clear();
  // This time the advert runs and closes normally but grants nothing, so "closed" must come
  // without "success".
  Network().SetFailing(Fail::Reward);
  OpenRewardPopup(heard);
  ASSERT_TRUE(player().TapOn(Named("RewardInterPopup")->FindInside("RunButton")));
  Wait(5.5f);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(AdNetwork, NoRewardedInterstitialReadyClosesAtOnce) {
  Network().SetFailing(Fail::Load);
  Ads();
  Wait(1);
  std::vector<std::string> heard;
  Ads().ShowRewardInter(
      "", [&] { heard.push_back("success"); }, [&] { heard.push_back("closed"); }, "BuyItem");
  // Checked without a step in between: the caller is told at once and no popup is created.
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_FALSE(SceneObject::Find("RewardInterPopup"));
  game().TakeErrors();
}

TEST_F(AdNetwork, TheBannerComesWhenItHasLoadedAndTakesNoTouch) {
  Ads().ShowBanner();
  // True before the banner has loaded, so this tells what was asked for, not what is visible.
  EXPECT_TRUE(Ads().IsShowingBanner());
  Wait(0.5f);
  const auto strip = Named("LocalAdBanner")->FindInside("Strip");
  ASSERT_TRUE(strip->IsActiveInHierarchy()) << "shown once loaded, though autoShowBanner is off";
  EXPECT_GT(Ads().GetBannerHeight(), 0);
  // A touch at the strip's own centre has to land on something else, or the banner would take taps
  // meant for the game.
  EXPECT_NE(Playtest::TouchedAt(strip->transform().Position()), strip);

  Ads().HideBanner();
  EXPECT_FALSE(Ads().IsShowingBanner());
  EXPECT_FALSE(strip->IsActiveInHierarchy());
  Ads().ShowBanner();
  EXPECT_TRUE(strip->IsActiveInHierarchy()) << "the loaded view comes back at once";
}

TEST_F(AdNetwork, ANetworkThatStartsBadlyIsLoggedAndStillLoads) {
  // Has to come before the first Ads(), which is where the network gets started.
  Network().SetFailing(Fail::Initialize);
  Ads();
  Wait(1);
  EXPECT_THAT(game().TakeErrors(),
              testing::Contains(testing::HasSubstr("Adapter: LocalPictureCards not ready.")));
  // The child-directed setting must reach the network even when its start reports a problem.
  EXPECT_TRUE(Network().Recorded().configuration.tagForChildDirectedTreatment);
  EXPECT_TRUE(Ads().HasInters());
}

// As in the real game, the network's thread runs alongside the frames.
class FreeRunningAdNetwork : public GameTest {
 protected:
  FreeRunningAdNetwork() { Restart({.pace = Engine::Pace::Free}); }

  static AdsManager& Ads() { return AdsManager::Instance(); }

  void StepUntil(const std::function<bool()>& isDone) {
    ASSERT_TRUE(Testing::Eventually(isDone, [this] { Step(); }));
  }
};

TEST_F(FreeRunningAdNetwork, AnAdvertLoadsShowsAndClosesWhileFramesGoOn) {
  StepUntil([] { return Ads().HasInters() && Ads().HasRewardInter(); });
  int finished = 0;
  // Adds one only for an advert that was really shown, so a refusal leaves 0 and the wait for 1
  // below fails.
  Ads().ShowInterstitial("", [&](bool shown) { finished += shown; });
  StepUntil([] { return SceneObject::Find("LocalAdCard") != nullptr; });
  Wait(2.5f);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  StepUntil([&] { return finished == 1; });

  int rewarded = 0;
  // Passes no closed callback, which the manager has to accept.
  Ads().ShowRewardInter(
      "", [&] { ++rewarded; }, {}, "BuyItem");
  ASSERT_TRUE(player().TapOn(Named("RewardInterPopup")->FindInside("RunButton")));
  StepUntil([] { return SceneObject::Find("LocalAdCard") != nullptr; });
  Wait(5.5f);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  StepUntil([&] { return rewarded == 1; });
}

}  // namespace
