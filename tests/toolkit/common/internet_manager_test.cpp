/*
 * Switches the device's reachability by hand and checks which waiting callbacks run, and in which
 * order, once a network is there.
 */
#include "toolkit/common/internet_manager.h"

#include "engine/io/device.h"
#include "support/game_test.h"

namespace {

using ORU::Common::InternetManager;

class InternetManagerTest : public GameTest {
 protected:
  void SetReachable(bool isReachable) {
    game().Outside().device->reachability = isReachable ? NetworkReachability::ViaCarrierDataNetwork
                                                        : NetworkReachability::NotReachable;
  }
};

TEST_F(InternetManagerTest, EveryWaiterGoesOnInTheFirstFrameWithANetworkUnlessItsHostWent) {
  SetReachable(false);
  EXPECT_FALSE(InternetManager::IsInternetAvailable());
  std::vector<std::string> called;
  const Ref<SceneObject> host = Spawn("{name: Host, rect: {}}");
  const Ref<SceneObject> leaving = Spawn("{name: Leaving, rect: {}}");
  // An empty callback is allowed: this waiter must neither throw when the network comes nor hold
  // up those behind it.
  InternetManager::WaitInternet(host->transform(), {});
  for (const char* name : {"first", "second"}) {
    InternetManager::WaitInternet(host->transform(), [&called, name] { called.push_back(name); });
  }
  InternetManager::WaitInternet(leaving->transform(), [&called] { called.push_back("gone"); });
  Wait(1);
  // This host goes while its wait is still pending, so "gone" must not be heard later.
  leaving->Destroy();
  Step();
  EXPECT_TRUE(called.empty());

  SetReachable(true);
  EXPECT_TRUE(InternetManager::IsInternetAvailable()) << "carrier data counts";
  // One frame is enough for both waiters, and they run in the order in which they began to wait.
  Step();
  EXPECT_THAT(called, testing::ElementsAre("first", "second"));
}

}  // namespace
