/*
 * Plays the services sample scene by tapping its buttons, then judges the outcome by which objects
 * are active and by what was logged. The fixture opens the scene, and its helpers work out the sum
 * on screen, pick a right or a wrong option and count the log lines that report a success. Tests
 * alternate taps with waits, because answers, returning tries and close buttons each take time to
 * act. Stopping the time scale in between separates real time from game time.
 */
#include <regex>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/game_test.h"

namespace {

class ServicesSample : public GameTest {
 protected:
  ServicesSample() { game().Open("samples/services"); }

  void Press(std::string_view button) { ASSERT_TRUE(player().TapOn(Named(button))); }
  static bool Shows(std::string_view name) { return Named(name)->IsActiveInHierarchy(); }

  // The label of the option that answers "a x b =".
  static std::string RightAnswer() {
    const std::string question = Named<Text>("Calculation")->GetText();
    // The matches point into the question's text, so the text has to stay in a named variable
    // while they are read. "7 x 8 =" gives 7 and 8, and so the label "56".
    std::smatch factors;
    EXPECT_TRUE(std::regex_match(question, factors, std::regex(R"((\d+) x (\d+) =)"))) << question;
    return std::to_string(std::stoi(factors[1]) * std::stoi(factors[2]));
  }

  // Reads the question anew for each option, so the choice fits whatever sum is on screen at the
  // time of the call. With `right` false it returns the first option that differs from the answer.
  static Ref<SceneObject> Option(bool right) {
    for (int option = 0; option < 6; ++option) {
      const Ref<SceneObject> button = Named("Option" + std::to_string(option));
      if ((button->GetComponentInChildren<Text>()->GetText() == RightAnswer()) == right)
        return button;
    }
    return {};
  }

  int successes = 0;
  // Declared after the count it adds to, so it is destroyed first. A line adds one at most, since
  // the test of a line is a bool.
  Log::Listener listener{[this](Log::Level, std::string_view line) {
    successes += line.find("Sample: success") != std::string_view::npos;
  }};
};

TEST_F(ServicesSample, TheParentalGateLetsThroughOnlyTheRightAnswer) {
  Press("ShowParentalGate");
  ASSERT_TRUE(Shows("Dialog"));
  ASSERT_TRUE(player().TapOn(Option(false)));
  Wait(2);
  EXPECT_EQ(successes, 0);
  ASSERT_TRUE(Shows("Dialog")) << "a wrong answer asks again";

  ASSERT_TRUE(player().TapOn(Option(true)));
  Wait(2);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(Shows("Dialog"));
}

TEST_F(ServicesSample, ThreeWrongAnswersCloseTheGateForAWhile) {
  Press("ShowParentalGate");
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_TRUE(player().TapOn(Option(false)));
    Wait(2);
  }
  EXPECT_FALSE(Shows("Dialog"));
  EXPECT_TRUE(Shows("Notice"));
  Press("ShowParentalGate");
  EXPECT_FALSE(Shows("Dialog")) << "no tries are left";
  EXPECT_EQ(successes, 0);
}

TEST_F(ServicesSample, ATryComesBackEachMinuteAndARightAnswerRestoresThemAll) {
  Press("ShowParentalGate");
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_TRUE(player().TapOn(Option(false)));
    Wait(1);
  }
  // At scale 0 game time stands still, so the 61 s can count only as real time. They cover one
  // minute but not two, hence exactly one try.
  Time::SetScale(0);
  Wait(61);
  Time::SetScale(1);
  Press("ShowParentalGate");
  ASSERT_TRUE(Shows("Dialog")) << "one try came back, in real time";
  ASSERT_TRUE(player().TapOn(Option(false)));
  Wait(1);
  EXPECT_FALSE(Shows("Dialog")) << "and it was the only one";

  Wait(120);
  Press("ShowParentalGate");
  ASSERT_TRUE(player().TapOn(Option(true)));
  Wait(1);
  EXPECT_EQ(successes, 1);
  // Two wrong answers with the dialog still open afterwards need three tries. With two, the second
  // would have closed it, as the third did above.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Press("ShowParentalGate");
    ASSERT_TRUE(player().TapOn(Option(false)));
    Wait(1);
    EXPECT_TRUE(Shows("Dialog")) << "all three tries are back";
    ASSERT_TRUE(player().TapOn(Named("Dialog")->FindInside("CloseButton")));
  }
}

TEST_F(ServicesSample, AHouseInterstitialStopsGameTimeUntilItIsClosed) {
  Press("ShowHouseInterstitial");
  Step();
  ASSERT_TRUE(Shows("HouseInterstitial"));
  EXPECT_EQ(Time::Scale(), 0);
  Wait(6);
  ASSERT_TRUE(player().TapOn(Named("HouseInterstitial")->FindInside("CloseButton")));
  Step(2);
  EXPECT_FALSE(Shows("HouseInterstitial"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ServicesSample, TheLocalNetworksInterstitialIsAMarkedCardThatCloses) {
  Wait(1);  // the network loads its first advert
  Press("ShowInterstitial");
  Wait(0.5f);
  ASSERT_TRUE(Shows("LocalAdCard"));
  EXPECT_EQ(Time::Scale(), 0);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  EXPECT_TRUE(Shows("LocalAdCard")) << "it can be closed only after a while";
  Wait(3);
  ASSERT_TRUE(player().TapOn(Named("LocalAdCard")->FindInside("CloseButton")));
  Wait(0.5f);
  EXPECT_FALSE(SceneObject::Find("LocalAdCard"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
