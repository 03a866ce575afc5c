#include "services/ads/safe_call_back.h"

#include <algorithm>
#include <thread>

#include "engine/core/time.h"
#include "support/game_test.h"

namespace {

using ORU::Ads::SafeCallBack;
using testing::ElementsAre;

class Queue : public SafeCallBack {
 public:
  using SafeCallBack::SafeCallback;
};

class MainThreadQueue : public GameTest {
 protected:
  Ref<Queue> queue = SceneObject::Create("Queue")->AddComponent<Queue>();
  std::vector<std::string> ran;
};

TEST_F(MainThreadQueue, ActionsFromAnotherThreadRunInOrderInTheNextFrame) {
  std::thread([this] {
    for (const char* name : {"A", "B", "C"}) {
      queue->SafeCallback([this, name] { ran.push_back(name); });
    }
    queue->SafeCallback({});
  }).join();
  queue->DelayCallback(0, [this] {
    ran.push_back("D");
    queue->SafeCallback([this] { ran.push_back("queued by D"); });
  });
  EXPECT_TRUE(ran.empty()) << "nothing runs inside the call";
  Step();
  EXPECT_THAT(ran, ElementsAre("A", "B", "C", "D", "queued by D"));
}

// The thread preset watches this one: the advert SDK's thread posts while frames drain the queue.
TEST_F(MainThreadQueue, ActionsPostedWhileFramesRunAllRunOnceInOrder) {
  constexpr int kActions = 2000;
  std::vector<int> order;
  std::thread sdk([&] {
    for (int i = 0; i < kActions; ++i) queue->SafeCallback([&order, i] { order.push_back(i); });
  });
  while (order.size() < kActions) Step();
  sdk.join();
  Step();
  ASSERT_EQ(order.size(), std::size_t{kActions});
  EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST_F(MainThreadQueue, AnActionThatThrowsLeavesTheRestForTheNextFrame) {
  queue->SafeCallback([] { throw std::runtime_error("broken action"); });
  queue->SafeCallback([this] { ran.push_back("after"); });
  Step();
  EXPECT_TRUE(ran.empty());
  EXPECT_THAT(game().TakeErrors(), testing::Contains(testing::HasSubstr("broken action")));
  Step();
  EXPECT_THAT(ran, ElementsAre("after"));
}

TEST_F(MainThreadQueue, ADelayIsRealTimeAndGoesOnWhileGameTimeStands) {
  queue->DelayCallback(2, [this] { ran.push_back("late"); });
  queue->DelayCallback(2, {});
  Time::SetScale(0);
  Wait(1.9f);
  EXPECT_TRUE(ran.empty());
  Wait(0.2f);
  EXPECT_THAT(ran, ElementsAre("late"));
}

}  // namespace
