/*
 * Runs the house advert network against a server on this machine, from the first request to the
 * advert on screen and the reports sent afterwards. A test sets the server's replies, calls
 * House() to start the network, and steps frames until a condition holds, since replies arrive in
 * their own time. Run() starts the game again over the same data folder, which is how the tests
 * see what an earlier run has stored. Bad replies, missing links and cancelled requests must end
 * as logged failures with the game still running.
 */
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/data/scenes.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/raw_image.h"
#include "playtest/bots/menu_bot.h"
#include "sdk/local_messaging.h"
#include "services/ads/const_value.h"
#include "services/house_server.h"
#include "services/housead/kez_ads_networking.h"

namespace {

using namespace ORU::Ads;
using testing::Contains;
using testing::HasSubstr;
using Reply = Testing::LoopbackServer::Reply;

class HouseNetwork : public HouseServerTest {
 protected:
  using HouseServerTest::HouseServerTest;

  static bool Shows(std::string_view name) {
    const auto found = SceneObject::Find(name);
    return found && found->IsActiveInHierarchy();
  }

  // Shows an interstitial through the ad manager, checks that it is the house one and closes it.
  void WatchHouseInterstitial(const std::string& title) {
    std::vector<bool> finished;
    Ads().ShowInterstitial("", [&](bool shown) { finished.push_back(shown); });
    Step();
    ASSERT_TRUE(Shows("HouseInterstitial"));
    EXPECT_EQ(Named("HouseInterstitial")->FindInside("Title")->GetComponent<Text>()->GetText(),
              title);
    EXPECT_EQ(Time::Scale(), 0);
    const auto close = Named("HouseInterstitial")->FindInside("CloseButton");
    // The tap is expected to do nothing, so its result is not checked. The empty list below is the
    // proof.
    player().TapOn(close);
    EXPECT_TRUE(finished.empty()) << "it cannot be closed at once";
    // Game time is stopped while the advert is up, so the close button has to count real time to
    // become usable.
    Wait(5.5f);
    ASSERT_TRUE(player().TapOn(close));
    Step();
    EXPECT_FALSE(Shows("HouseInterstitial"));
    EXPECT_THAT(finished, testing::ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 1);
  }

  // Also in the errors of a server that cannot be reached.
  void ExpectNoSecretLogged() {
    // The key travels in the address of a post and the push token in its body, so a log line that
    // quotes a request could reveal either.
    for (const auto& line : game().LogLines()) {
      EXPECT_THAT(line, testing::Not(HasSubstr(kApiKey)));
      EXPECT_THAT(line, testing::Not(HasSubstr(Sdk::LocalMessaging::kToken)));
    }
  }

  static bool CurtainIsDown() {
    const auto curtain = SceneObject::Find("LoadingCurtain");
    // The curtain's object can exist while its panel is off, so the panel decides.
    return curtain && curtain->FindInside("Panel")->IsActiveInHierarchy();
  }

  bool HasStoredDefault() {
    // Both the video file and the stored key are needed, as a store that broke off could leave one
    // without the other.
    return std::filesystem::exists(data.Path() / ConstValue::DefaultVideoClipPath) &&
           Services::Get<KeyValueStore>().HasKey(ConstValue::DefaultUrlGameKey);
  }
};

TEST_F(HouseNetwork, FetchesStoresAndShowsAnAdvertThatServesTheNextRunWithoutTheServer) {
  ServeEverything();
  // Comes after ServeEverything, to replace the reply for this one path. The rest of the advert
  // arrives normally.
  server->Serve("/files/video.mp4", {"busy", 503});
  House();
  StepUntil([&] { return !server->Requests("/files/video.mp4").empty(); }, "video asked for");
  // One missing file is enough to hold the whole advert back.
  EXPECT_FALSE(House().HasAdsFromServer());
  server->Serve("/files/video.mp4", {TestFile("red_then_blue.mp4")});
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  EXPECT_EQ(server->Requests("/files/video.mp4").size(), 2u) << "tried again after a failure";
  EXPECT_THAT(game().TakeErrors(), Contains(HasSubstr("Download fail: video clip")));

  const auto token = server->Requests("/api/v1/token/");
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].method, "POST");
  EXPECT_EQ(token[0].contentType, "application/json");
  EXPECT_EQ(token[0].target, std::string("/api/v1/token/?access_token=") + kApiKey);
  EXPECT_THAT(token[0].body, testing::StartsWith(R"({"device_id":"simulated-device","email":)"));
  EXPECT_THAT(token[0].body, HasSubstr(R"("country_code":"FR","region_code":"IDF")"));
  EXPECT_THAT(token[0].body,
              HasSubstr(R"("game_store_id":"12","fb_token":")" +
                        std::string(Sdk::LocalMessaging::kToken) + R"(","fb_topic":"Game"})"));
  EXPECT_EQ(server->Requests("/json/").size(), 1u) << "the location is looked up once";
  EXPECT_EQ(House().AdsStats()->Ad_count(), 2);

  // Storing goes on after the advert is ready to show. The second run below depends on it, so it
  // gets a wait of its own.
  StepUntil([&] { return HasStoredDefault(); }, "default advert stored");
  WatchHouseInterstitial("Pellowick");
  // The two reports travel apart, so either may arrive first.
  StepUntil(
      [&] {
        return !server->Requests("/api/v1/ad-count/").empty() &&
               !server->Requests("/api/v1/ad-impression/").empty();
      },
      "shown and counted");
  EXPECT_EQ(server->Requests("/api/v1/ad-impression/").size(), 1u);
  ExpectNoSecretLogged();

  // The server goes first, so that the new run cannot fetch anything and has only the stored
  // advert to show.
  server.reset();
  Run();
  EXPECT_TRUE(House().IsDefaultAssetsAble()) << "ready before any network";
  EXPECT_FALSE(House().HasAdsFromServer());
  Step();  // no interstitial at the very start of the game's clock
  WatchHouseInterstitial("Pellowick");
  // The log is searched once more after the connection has failed, since such an error might quote
  // the address with its key.
  StepUntil([&] { return !game().Errors().empty(); }, "the server is missed");
  ExpectNoSecretLogged();
  game().TakeErrors();
}

TEST_F(HouseNetwork, AnAdvertThatOpensUnderTheLoadingCurtainCanBeSeenAndClosed) {
  ServeEverything();
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  game().Launch();
  ASSERT_TRUE(player().WaitUntil(
      [&] {
        // The bot stops as soon as the curtain is down, so the advert opens in the middle of
        // loading.
        if (!CurtainIsDown()) Playtest::StepTowardsLevel(player(), 1);
        return CurtainIsDown();
      },
      60));
  Ads().ShowInterstitial("");
  Wait(5.5f);
  const auto close = Named("HouseInterstitial")->FindInside("CloseButton");
  ASSERT_TRUE(Playtest::TouchPoint(close)) << "the advert is above the curtain";
  EXPECT_TRUE(CurtainIsDown()) << "the curtain waits for the advert";
  ASSERT_TRUE(player().TapOn(close));
  EXPECT_FALSE(Shows("HouseInterstitial"));
  EXPECT_TRUE(player().WaitUntil([] { return !CurtainIsDown(); }, 10));
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
}

TEST_F(HouseNetwork, ARewardedVideoPaysOnlyWhenWatchedToTheEndEvenIfTheVideoIsDamaged) {
  ServeEverything();
  // The download succeeds whatever the bytes are, so the adverts become ready and the damage is
  // met only on playing.
  server->Serve("/files/video.mp4", {"this is not a video"});
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  std::vector<std::string> heard;
  const auto show = [&] {
    heard.clear();
    ASSERT_TRUE(House().ShowRewardVideo(
        "", [&] { heard.push_back("success"); }, [&] { heard.push_back("closed"); }));
    Wait(6);
  };
  const auto tap = [&](const char* button) {
    ASSERT_TRUE(player().TapOn(Named("HouseRewardVideo")->FindInside(button))) << button;
  };

  // Closing early leads to a question first, and its stop button ends the video with "closed" and
  // no reward.
  show();
  tap("CloseButton");
  tap("StopButton");
  EXPECT_THAT(heard, testing::ElementsAre("closed")) << "stopped early";
  EXPECT_EQ(Time::Scale(), 1);

  show();
  tap("CloseButton");
  // Watched so far are 6 s. The 60 s pause must not count, so 20 s more make 26 and closing still
  // asks. Another 4 s make 30, and the end card is up. With the pause counted, 86 s would have
  // been past the end.
  Wait(60);
  tap("ResumeButton");
  Wait(20);
  tap("CloseButton");
  EXPECT_TRUE(Shows("StopPopup")) << "the minute's pause does not count as watching";
  tap("ResumeButton");
  Wait(4);
  const auto videoAlpha = [] {
    return Named("HouseRewardVideo")->FindInside("Video")->GetComponent<RawImage>()->Alpha();
  };
  EXPECT_TRUE(Shows("EndCard"));
  EXPECT_EQ(videoAlpha(), 0) << "the end card has the stage to itself";
  // On the end card the same button closes straight away, and the reward is told before the
  // closing.
  tap("CloseButton");
  EXPECT_THAT(heard, testing::ElementsAre("success", "closed"));
  EXPECT_FALSE(Shows("HouseRewardVideo"));
  // The video was made invisible for the end card, so a new showing has to make it visible again.
  show();
  EXPECT_EQ(videoAlpha(), 1) << "the next showing plays the video again";
  EXPECT_FALSE(game().TakeErrors().empty()) << "the damaged video was logged";
}

TEST_F(HouseNetwork, AFailedStoreLeavesNoMixOfTwoAdverts) {
  ServeEverything();
  House();
  StepUntil([&] { return HasStoredDefault(); }, "first advert stored");

  Run();
  ServeEverything();
  // A different advert from the first run's, so the network has something new to store.
  server->Serve("/api/v1/ad-get/", {AdvertList({.title = "Fruit Friends"})});
  // A folder stands where the temporary file would go, so opening that file for writing fails.
  std::filesystem::create_directory(data.Path() / (std::string(ConstValue::DefaultVideoClipPath) +
                                                   ".tmp"));  // the video cannot be written
  House();
  // The new advert can still be shown in this run, because only storing it failed.
  StepUntil([&] { return House().HasAdsFromServer(); }, "second advert ready");
  StepUntil([&] { return !game().Errors().empty(); }, "the store failed");
  game().TakeErrors();

  server.reset();
  Run();
  EXPECT_FALSE(House().IsDefaultAssetsAble()) << "neither the old advert nor half the new one";
  game().TakeErrors();
}

TEST_F(HouseNetwork, BadRepliesAreLoggedFailuresAndTheGamePlaysOn) {
  // One byte over the limit. Spaces inside the empty list keep the reply valid JSON, so size is
  // its one fault.
  const std::string huge(HttpRequest::kDocumentLimit + 1, ' ');
  // Each row spoils one reply and names the failure to expect. A reply has to pass twice: a body
  // with code 404 fails, and so does a body with code 200 sent under status 500. Text that is
  // complete but whose transfer was cut short fails as well.
  const struct {
    const char* path;
    Reply reply;
    const char* logged;
  } cases[] = {
      {"/api/v1/token/", {"<html>busy</html>"}, "Updating user data fail"},
      {"/api/v1/token/",
       {.body = R"({"code": 200})", .isCutShort = true},
       "Updating user data fail"},
      {"/api/v1/token/", {R"({"code": 404, "message": "who?"})"}, "Updating user data fail"},
      {"/api/v1/token/", {R"({"code": 200})", 500}, "Updating user data fail"},
      {"/api/v1/ad-get/",
       {R"({"code": 200, "ad_count": "many", "data": {}})"},
       "Requesting ads infor fail"},
      {"/api/v1/ad-get/", {R"({"code": 200, "data": [1, 2]})"}, "Requesting ads infor fail"},
      {"/api/v1/ad-get/",
       {R"({"code": 200, "ad_count": 2, "data": [)" + huge + "]}"},
       "Requesting ads infor fail"},
      {"/files/icon.jpg", {"not a picture"}, "Download fail: icon"},
      {"/files/banner.jpg", {TestFile("red_then_blue.mp4")}, "Download fail: banner"},
      {"/files/video.mp4",
       {.body = TestFile("red_then_blue.mp4"), .isCutShort = true},
       "Download fail: video clip"},
  };
  for (const auto& [path, reply, logged] : cases) {
    Run();
    // Sets good replies for the whole server again, so that the bad one below is the single
    // difference in this round.
    ServeEverything();
    server->Serve(path, reply);
    House();
    StepUntil([&] { return Logged(logged); }, logged);
    // Leaves time for an advert to turn ready by mistake after the failure was logged.
    Wait(1);
    EXPECT_FALSE(House().HasAdsFromServer()) << path << " " << reply.body.substr(0, 40);
    // A partly fetched advert must not be stored either, not even when the icon or the banner was
    // the part that failed.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / ConstValue::DefaultVideoClipPath));
    game().TakeErrors();
  }
}

TEST_F(HouseNetwork, ASlowServerHoldsUpNoFrame) {
  ServeEverything();
  // The server takes the request but keeps back its reply until the path is served anew below.
  server->Serve("/api/v1/ad-get/", {.body = AdvertList(), .isHeld = true});
  House();
  StepUntil([&] { return !server->Requests("/api/v1/ad-get/").empty(); }, "list asked for");
  const double before = Time::Now();
  // If the game waited for the reply inside a frame, the clock could not move on by these 3 s.
  Wait(3);
  EXPECT_GE(Time::Now() - before, 3) << "frames went on while the reply was held";
  EXPECT_FALSE(House().IsInforAdsAble());
  server->Serve("/api/v1/ad-get/", {AdvertList()});
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
}

TEST_F(HouseNetwork, OnlyWebAddressesAreFollowedAndAMissingLinkIsNoError) {
  ServeEverything();
  server->Serve("/api/v1/ad-get/", {AdvertList({.installLink = "file:///etc/passwd"})});
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  Ads().ShowInterstitial("");
  Step();
  ASSERT_TRUE(player().TapOn(Named("HouseInterstitial")->FindInside("Banner")));
  // The tap is taken but the address is refused: nothing is opened and the reason is logged.
  EXPECT_TRUE(game().Outside().device->openedUrls.empty());
  EXPECT_THAT(game().TakeErrors(), Contains(HasSubstr("not an http or https address")));

  Run();
  ServeEverything();
  server->Serve("/api/v1/ad-get/", {AdvertList({.installLink = ""})});
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  Ads().ShowInterstitial("");
  Step();
  // Read just before the tap, as earlier taps may have left a count. The check is on the rise by
  // one.
  const int clicks = Services::Get<KeyValueStore>().GetInt(ConstValue::ClickKezAdCountKey);
  ASSERT_TRUE(player().TapOn(Named("HouseInterstitial")->FindInside("DownloadButton")));
  EXPECT_TRUE(game().Outside().device->openedUrls.empty());
  EXPECT_THAT(game().TakeErrors(), testing::ElementsAre("The house advert has no link to open"))
      << "a missing link is one warning";
  EXPECT_EQ(Services::Get<KeyValueStore>().GetInt(ConstValue::ClickKezAdCountKey), clicks + 1)
      << "the tap still counts as a click";

  Run();
  ServeEverything();
  server->Serve("/api/v1/ad-get/", {AdvertList({.icon = "file:///etc/hostname"})});
  House();
  StepUntil([&] { return Logged("Download fail: icon"); }, "icon refused");
  // The icon's address is held to the same rule as the link, and without an icon the advert does
  // not become ready.
  EXPECT_FALSE(House().HasAdsFromServer());
  game().TakeErrors();
}

TEST_F(HouseNetwork, WithTheAdNetworkOffOnlyTheHouseNetworkServes) {
  ServeEverything();
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  std::vector<std::string> heard;
  Ads().ShowRewardInter(
      "", [&] { heard.push_back("success"); }, [&] { heard.push_back("closed"); }, "BuyItem");
  EXPECT_THAT(heard, testing::ElementsAre("closed")) << "no rewarded interstitial, no popup";
  // Takes empty callbacks, and a plain rewarded video falls to the house network, which can serve
  // it.
  Ads().ShowRewardVideo("", {}, {});
  Step();
  EXPECT_TRUE(Shows("HouseRewardVideo"));
  // No load was recorded, so the other network was left alone and not merely passed over.
  EXPECT_TRUE(game().Outside().standIns.adNetwork->Recorded().loads.empty());
}

TEST_F(HouseNetwork, AnEditorRunFetchesTheListButReportsNothing) {
  // Set before the first call to House(), so that the network sees the editor from its first
  // request on.
  game().Outside().device->info.platform = RuntimePlatform::WindowsEditor;
  ServeEverything();
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  WatchHouseInterstitial("Pellowick");
  // Gives a report that should not exist time to arrive before the requests are counted.
  Wait(1);
  EXPECT_EQ(server->Requests("/api/v1/ad-get/").size(), 1u);
  // The shorter path takes in the list request too, so a total of one leaves room for nothing
  // else.
  EXPECT_EQ(server->Requests("/api/v1/").size(), 1u) << "no token, no reports";
}

TEST_F(HouseNetwork, AnUnknownPlaceIsSentAsUnknow) {
  ServeEverything();
  // The closing brace is missing, so the lookup fails to parse. The token is still posted, with
  // the same placeholder for both fields.
  server->Serve("/json/", {"{\"countryCode\": 33"});
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  EXPECT_THAT(server->Requests("/api/v1/token/").at(0).body,
              HasSubstr(R"("country_code":"Unknow","region_code":"Unknow")"));
  game().TakeErrors();
}

class HouseNetworkWithoutLocation : public HouseNetwork {
 protected:
  HouseNetworkWithoutLocation() : HouseNetwork({.hasLocationService = false}) {}
};

TEST_F(HouseNetworkWithoutLocation, PostsAnUnknownPlaceAndSaysOnceThatTheLookupIsOff) {
  ServeEverything();
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready");
  WatchHouseInterstitial("Pellowick");
  // Waits for a second post after the token's, so that a notice repeated with each post would be
  // counted twice below.
  StepUntil([&] { return !server->Requests("/api/v1/ad-count/").empty(); }, "report sent");
  EXPECT_THAT(server->Requests("/api/v1/token/").at(0).body,
              HasSubstr(R"("country_code":"Unknow","region_code":"Unknow")"));
  // With the lookup off, the unknown place must come from not asking at all, unlike the broken
  // reply tested above.
  EXPECT_TRUE(server->Requests("/json/").empty());
  const auto lines = game().LogLines();
  EXPECT_EQ(std::ranges::count_if(lines,
                                  [](const std::string& line) {
                                    return line.find("The location lookup is off") != line.npos;
                                  }),
            1);
}

// A report that cancelled the pending "token" used to leave the network waiting for ever.
TEST_F(HouseNetwork, ATokenCancelledByAReportIsToldAndTriedAgainByTheNextShow) {
  ServeEverything();
  // The token post needs the location first, so holding that reply keeps the token pending.
  server->Serve("/json/", {.body = R"({"countryCode": "FR", "region": "IDF"})", .isHeld = true});
  House();
  StepUntil([&] { return !server->Requests("/json/").empty(); }, "location asked for");
  // Sent while the token still waits, which cancels it. Once the location is released, the report
  // goes out and the token does not.
  KezAdsNetworking::PostData(ConstValue::AdCount);
  server->Serve("/json/", {R"({"countryCode": "FR", "region": "IDF"})"});
  StepUntil([&] { return !server->Requests("/api/v1/ad-count/").empty(); }, "report sent");
  EXPECT_TRUE(Logged("Updating user data fail: Cancelled by ad-count"));
  EXPECT_TRUE(server->Requests("/api/v1/token/").empty());

  std::vector<bool> finished;
  // Nothing is ready, so the show is refused at once, but it also sets the fetching going again.
  // Without that the adverts would stay away for the rest of the run.
  EXPECT_FALSE(House().ShowInterstitial("", [&](bool shown) { finished.push_back(shown); }));
  EXPECT_THAT(finished, testing::ElementsAre(false));
  StepUntil([&] { return House().HasAdsFromServer(); }, "adverts ready after the show asked");
}

}  // namespace
