#include "shell/kit/accept_button.h"

#include "engine/data/scenes.h"
#include "support/game_test.h"

namespace {

class ConfirmButton : public GameTest {
 protected:
  ConfirmButton() {
    game().Launch();  // for the audio manager
    player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 1);
    _object = Spawn("{template: templates/kit/accept_button}");
    _button = *_object->GetComponent<AcceptButton>();
  }

  // Shows the button, as a level does, until it can be tapped.
  void ShowAndSettle() {
    _button->ShowAcceptButton();
    Wait(0.6f);
  }
  bool Tap() { return player().TapOn(_object->Child(1)); }

  Ref<SceneObject> _object;
  Ref<AcceptButton> _button;
  std::vector<std::string> _heard;
};

TEST_F(ConfirmButton, TheLastCallbackSetOwnsTheConfirmAndATapHidesTheButton) {
  AcceptButton::SetClickAccept([this] { _heard.emplace_back("a"); });
  AcceptButton::SetClickAccept([this] { _heard.emplace_back("b"); });
  AcceptButton::SetClickAccept(nullptr);
  ShowAndSettle();
  ASSERT_TRUE(Tap());
  EXPECT_EQ(_heard, std::vector<std::string>{"b"});
  EXPECT_FALSE(_object->IsActive());
  EXPECT_FALSE(Tap());

  // A callback that shows the button again is undone by the hiding that follows it.
  AcceptButton::SetClickAccept([this] { _button->ShowAcceptButton(); });
  ShowAndSettle();
  ASSERT_TRUE(Tap());
  EXPECT_FALSE(_object->IsActive());
}

TEST_F(ConfirmButton, ATapDuringTheTurnOfARepeatedShowDoesNothing) {
  int confirms = 0;
  AcceptButton::SetClickAccept([&confirms] { ++confirms; });
  ShowAndSettle();
  _button->ShowAcceptButton();
  Wait(0.2f);
  Tap();
  EXPECT_EQ(confirms, 0);
  EXPECT_TRUE(_object->IsActive());
  Wait(0.4f);
  ASSERT_TRUE(Tap());
  EXPECT_EQ(confirms, 1);
}

TEST_F(ConfirmButton, DestroyingAButtonEmptiesTheSharedCallback) {
  int confirms = 0;
  AcceptButton::SetClickAccept([&confirms] { ++confirms; });
  ShowAndSettle();
  _object->Destroy();
  Step();
  const auto other = Spawn("{template: templates/kit/accept_button}");
  other->GetComponent<AcceptButton>()->ShowAcceptButton();
  Wait(0.6f);
  ASSERT_TRUE(player().TapOn(other->Child(1)));
  EXPECT_EQ(confirms, 0);
}

}  // namespace
