/*
 * Runs a countdown through waits of known length and compares the exact order of its callbacks.
 * All three callbacks append to one list, which the tests empty between steps, so that a check
 * sees only what came since.
 */
#include "toolkit/common/timer.h"

#include "support/game_test.h"

namespace {

using ORU::Common::Timer;
using testing::ElementsAre;
using testing::IsEmpty;

class CountdownTest : public GameTest {
 protected:
  CountdownTest() {
    _timer.OnStart = [this] { _heard.emplace_back("start"); };
    _timer.OnTimeChange = [this](int left) { _heard.push_back(std::to_string(left)); };
    _timer.OnDone = [this] { _heard.emplace_back("done"); };
  }
  ~CountdownTest() override { Time::SetScale(1); }

  // Also returns what was heard before the wait and not yet taken out, which is why some expected
  // lists begin with "start".
  std::vector<std::string> HeardWithin(float seconds) {
    Wait(seconds);
    return std::exchange(_heard, {});
  }

  // Members are built in this order, and the timer takes a component of the host, so the host must
  // stay first.
  Ref<SceneObject> _host = SceneObject::Create("Host");
  Timer _timer{_host->AddComponent<Component>()};
  std::vector<std::string> _heard;
};

TEST_F(CountdownTest, TicksEverySecondAndEndsRightAfterTheZero) {
  _timer.Start(3, false);
  EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("start", "3")) << "inside the call";
  EXPECT_TRUE(_timer.IsRunning);
  EXPECT_THAT(HeardWithin(0.9f), IsEmpty());
  EXPECT_THAT(HeardWithin(0.2f), ElementsAre("2"));
  // The waits add up to 3.1 s, just past the third tick.
  EXPECT_THAT(HeardWithin(2), ElementsAre("1", "0", "done"));
  EXPECT_FALSE(_timer.IsRunning);
}

TEST_F(CountdownTest, FromZeroOrBelowItEndsInsideTheStart) {
  for (const int from : {0, -2}) {
    _timer.Start(from, true);
    EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("start", std::to_string(from), "done"));
    EXPECT_FALSE(_timer.IsRunning);
  }
}

TEST_F(CountdownTest, ARestartOrAStopEndsTheOldCountSilently) {
  _timer.Start(5, false);
  Wait(1.5f);
  _timer.Start(2, false);
  // The old count would have said "3" at 2 s, half a second after the restart at 1.5 s. Its
  // absence shows that the old count has ended, and no "done" came for it.
  EXPECT_THAT(HeardWithin(2.1f), ElementsAre("start", "5", "4", "start", "2", "1", "0", "done"));

  _timer.Start(5, false);
  _timer.Stop();
  EXPECT_EQ(_timer.CurrentTime(), 0);
  EXPECT_THAT(HeardWithin(2), ElementsAre("start", "5"));
  _timer.Stop(true);
  EXPECT_THAT(_heard, ElementsAre("done")) << "asked for, even when nothing runs";
}

TEST_F(CountdownTest, APauseHoldsFromTheNextSecondAndGameTimeStandsStillAtScaleZero) {
  _timer.Start(3, false);
  Wait(0.5f);
  _timer.PauseClock = true;
  EXPECT_THAT(HeardWithin(3), ElementsAre("start", "3", "2")) << "the second under way still ticks";
  _timer.PauseClock = false;
  EXPECT_THAT(HeardWithin(1.1f), ElementsAre("1"));

  Time::SetScale(0);
  EXPECT_THAT(HeardWithin(3), IsEmpty());
  // The second argument chooses real time, so this count ends although the time scale is still 0.
  _timer.Start(1, true);
  EXPECT_THAT(HeardWithin(1.1f), ElementsAre("start", "1", "0", "done")) << "in real time";
}

}  // namespace
