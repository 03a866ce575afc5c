/*
 * Tests the adverts for the maker's own apps: whether a tap opens the store page or launches the
 * app, when the advert can be closed, and what it does to the time scale. The fixture writes a
 * store configuration into a temporary folder and restarts the game with that folder laid over its
 * assets. The simulated device then records the addresses opened and the apps launched, which the
 * tests compare with its list of installed apps.
 */
#include "services/crosspromo/cross_promo_iaa.h"

#include <fstream>

#include "engine/core/time.h"
#include "engine/io/temporary_folder.h"
#include "sdk/local_analytics.h"
#include "support/game_test.h"

namespace {

using ORU::CrossPromoIAA::CrossPromoIAA;
using testing::ElementsAre;

constexpr const char* kPackage = "com.example.pellowick";

// With an app store configured.
class CrossPromotion : public GameTest {
 protected:
  CrossPromotion() {
    std::filesystem::create_directories(overlay.Path() / "settings");
    // The stream is a temporary, so the file is written and closed when this statement ends,
    // before the restart reads it.
    std::ofstream(overlay.Path() / "settings/cross_promo_config.yaml")
        << "packageName: " << kPackage << "\nstoreServer: https://store.example.com\n";
    Restart({.assetOverlay = overlay.Path()});
  }

  Engine::SimulatedDevice& Device() { return *game().Outside().device; }
  // Here `overlay` names a part of the canvas, not the folder of the same name below.
  static Ref<SceneObject> Button(const char* overlay, const char* name) {
    return Named("CrossPromoCanvas")->FindInside(overlay)->FindInside(name);
  }

  TemporaryFolder overlay;
  int closed = 0;
};

TEST_F(CrossPromotion, TheLinkOpensTheStorePageOfAnAppThatIsNotInstalled) {
  // An unusual scale to start from: closing must go from 0 to 1, not back to 0.5.
  Time::SetScale(0.5f);
  CrossPromoIAA::Instance().ShowIntertitials([this] { ++closed; });
  Step();
  EXPECT_EQ(Time::Scale(), 0);
  ASSERT_TRUE(player().TapOn(Button("Interstitials", "DownloadButton"))) << "usable at once";
  EXPECT_THAT(
      Device().openedUrls,
      ElementsAre(std::string("https://store.example.com/store/apps/details?id=") + kPackage));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Named("CrossPromoCanvas")->FindInside("Interstitials")->IsActiveInHierarchy());
  EXPECT_EQ(Time::Scale(), 1) << "not the scale from before";
  EXPECT_THAT(game().Outside().standIns.analytics->EventNames(),
              testing::IsSupersetOf(
                  {"Show_Inter_Pellowick", "Click_Inter_Pellowick", "Close_Inter_Pellowick"}));
}

TEST_F(CrossPromotion, TheLinkLaunchesAnInstalledAppAndTheCloseButtonWaits) {
  Device().installedApps.push_back(kPackage);
  CrossPromoIAA::Instance().ShowRewardedVideo([this] { ++closed; });
  Wait(5);
  // The result is not checked, because the button is expected to ignore a tap at 5 s. One second
  // later, at 6 s, it has to work.
  player().TapOn(Button("RewardedVideo", "CloseButton"));
  EXPECT_EQ(closed, 0) << "closable only after 5.5 s";
  Wait(1);
  ASSERT_TRUE(player().TapOn(Button("RewardedVideo", "CloseButton")));
  EXPECT_EQ(closed, 1);

  // Shown again to test the other way out: the link closes the advert too and needs no wait.
  CrossPromoIAA::Instance().ShowRewardedVideo([this] { ++closed; });
  Step();
  ASSERT_TRUE(player().TapOn(Button("RewardedVideo", "DownloadButton")));
  EXPECT_THAT(Device().launchedApps, ElementsAre(kPackage));
  EXPECT_TRUE(Device().openedUrls.empty());
  EXPECT_EQ(closed, 2);
}

TEST_F(CrossPromotion, EachIconOfTheGridOpensItsOwnApp) {
  game().Open("samples/services");
  // The second icon's app is installed and the first one's is not. One entry in each list
  // therefore shows that neither tap did both.
  Device().installedApps.push_back("com.example.littlefish");
  const auto icons = Named("OurApps")->Children();
  ASSERT_TRUE(player().TapOn(icons.at(0)));
  ASSERT_TRUE(player().TapOn(icons.at(1)));
  EXPECT_THAT(
      Device().openedUrls,
      ElementsAre("https://store.example.com/store/apps/details?id=com.example.fruitfriends"));
  EXPECT_THAT(Device().launchedApps, ElementsAre("com.example.littlefish"));
}

}  // namespace
