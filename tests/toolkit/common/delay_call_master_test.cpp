/*
 * Starts the delay routines on a bare component and records each call as a number in a shared
 * list. Looking at the list before and after a frame or a wait shows whether a call came inside
 * Start, a frame later or after a full period.
 */
#include "toolkit/common/delay_call_master.h"

#include "support/game_test.h"

namespace {

namespace Delays = ORU::Common::DelayCallMaster;
using testing::ElementsAre;
using testing::IsEmpty;

class DelayCallMasterTest : public GameTest {
 protected:
  DelayCallMasterTest() : _host(Spawn("{name: Host}")->AddComponent<Component>()) {}

  void Start(Routine routine) { _host->StartRoutine(std::move(routine)); }
  Delays::CountingCallback Count() {
    return [this](int counter) { _calls.push_back(counter); };
  }

  Ref<Component> _host;
  std::vector<int> _calls;
};

TEST_F(DelayCallMasterTest, AWaitOfNothingStillCallsBackInALaterFrame) {
  Start(Delays::WaitAndDoIE(0, [this] { _calls.push_back(0); }));
  EXPECT_THAT(_calls, IsEmpty());
  Step();
  EXPECT_THAT(_calls, ElementsAre(0));
}

TEST_F(DelayCallMasterTest, ACountedRepeatCallsFromNoughtAtOnceAndThenEachPeriod) {
  Start(Delays::RepeatCall(0.5f, 3, Count()));
  EXPECT_THAT(_calls, ElementsAre(0));
  Wait(0.52f);
  EXPECT_THAT(_calls, ElementsAre(0, 1));
  // Two seconds would hold four more periods, but the count of 3 ends the calls at index 2.
  Wait(2);
  EXPECT_THAT(_calls, ElementsAre(0, 1, 2));

  _calls.clear();
  // A count of nought suppresses even the call that otherwise comes at once.
  Start(Delays::RepeatCall(0.5f, 0, Count()));
  Wait(1);
  EXPECT_THAT(_calls, IsEmpty());
}

TEST_F(DelayCallMasterTest, GameTimeWaitsStandWhileTheTimeScaleIsNought) {
  Start(Delays::WaitAndDoIE(1, [this] { _calls.push_back(0); }));
  // The last argument makes this wait run on real time, so it alone finishes while the scale is
  // nought.
  Start(Delays::WaitAndDoIE(
      1, [this] { _calls.push_back(1); }, true));
  Time::SetScale(0);
  Wait(1.5f);
  EXPECT_THAT(_calls, ElementsAre(1));
  Time::SetScale(1);
  // None of the game-time wait has passed yet, so it still needs its whole second.
  Wait(1.05f);
  EXPECT_THAT(_calls, ElementsAre(1, 0));
}

TEST_F(DelayCallMasterTest, APlainRepeatStartsAFrameLateAndAFrameCountOfNoughtCallsAtOnce) {
  Start(Delays::RepeatCall(0, [this] { _calls.push_back(0); }));
  EXPECT_THAT(_calls, IsEmpty());
  Step(3);
  EXPECT_THAT(_calls, ElementsAre(0, 0, 0)) << "once a frame";

  _calls.clear();
  // With nought frames to wait the callback runs inside Start, before any Step.
  Start(Delays::WaitForFrame([this] { _calls.push_back(1); }, 0));
  EXPECT_THAT(_calls, ElementsAre(1));
}

}  // namespace
