/*
 * Shows messages on a banner and samples its visibility and the alpha of its text as time passes.
 * A second message restarts the whole course of fade in, hold and fade out, and all of it runs on
 * game time.
 */
#include "toolkit/common/notice_text.h"

#include "support/game_test.h"

namespace {

using ORU::Common::NoticeText;

class NoticeTextTest : public GameTest {
 protected:
  NoticeTextTest() {
    Spawn(
        "{name: Banner, rect: {size: [900, 120]}, image: {}, components: {ORU.Common.NoticeText: "
        "{_bg: ., _text: Message}}, children: [{name: Message, rect: {anchor: stretch}, "
        "text: {text: \"\"}}]}");
    _banner = Named<NoticeText>("Banner");
    _banner->Setup(Named<Canvas>("Gameplay"));
  }

  // The banner and its text are separate objects, and both have to be active for a message to
  // show.
  static bool Shows() { return Named("Banner")->IsActive() && Named("Message")->IsActive(); }
  static float Alpha() { return Named<Text>("Message")->GetColor().a; }

  Ref<NoticeText> _banner;
};

TEST_F(NoticeTextTest, ANewMessageReplacesTheOldAndHidesTwoPointThreeSecondsLater) {
  EXPECT_FALSE(Named("Banner")->IsActive());
  _banner->ShowIncorrect();
  Wait(0.8f);
  _banner->ShowTryLater();
  EXPECT_EQ(Named<Text>("Message")->GetText(),
            "Wrong answer too many times. Please try again later!");
  EXPECT_EQ(Alpha(), 0) << "fades in from nothing";
  Wait(1.9f);  // 1.2 s after the first one would have faded out
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // The second message is now 2.25 s old, so it is fading but not yet hidden; the next 0.1 s takes
  // it past 2.3.
  Wait(0.35f);
  EXPECT_TRUE(Shows());
  EXPECT_LT(Alpha(), 1);
  Wait(0.1f);
  EXPECT_FALSE(Shows());
}

TEST_F(NoticeTextTest, StandsStillWhileTheTimeScaleIsNought) {
  _banner->ShowIncorrect();
  Wait(0.5f);
  Time::SetScale(0);
  Wait(5);
  EXPECT_TRUE(Shows());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Time::SetScale(1);
  // With the 0.5 s from before the stop this makes 2.35 s, just past the end.
  Wait(1.85f);
  EXPECT_FALSE(Shows());
}

}  // namespace
