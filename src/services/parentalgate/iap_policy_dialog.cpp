/*
 * Puts a multiplication with several answers to choose from in front of an action. OpenDialog
 * stores the action and asks; Choose blocks input for a moment and then judges, which either runs
 * the action or costs a try. The count of tries and the timer that refills it belong to the single
 * instance, so closing and reopening the dialog does not restore them.
 */
#include "services/parentalgate/iap_policy_dialog.h"

#include <fmt/core.h>

#include "engine/data/codecs.h"
#include "services/dialog.h"
#include "toolkit/common/delay_call_master.h"
#include "toolkit/common/master.h"
#include "toolkit/common/random_no_repeat.h"

namespace ORU::IAP {
namespace {

constexpr int kSmallestFactor = 3;
constexpr int kLargestFactor = 9;
constexpr float kJudgingSeconds = 0.5f;

// The upper bound of Range is exclusive, hence the + 1: factors run from 3 to 9 and products from
// 9 to 81.
int RandomFactor() { return Random::Range(kSmallestFactor, kLargestFactor + 1); }

}  // namespace

IAPPolicyDialog& IAPPolicyDialog::Instance() {
  if (!_instance) {
    _instance = Dialog::Create<IAPPolicyDialog>(kTemplateName);
    _instance->Setup();
  }
  return *_instance;
}

void IAPPolicyDialog::Describe(Fields& fields) {
  fields.Required("_blockArea", _blockArea);
  fields.Required("_dialog", _dialog);
  fields.Required("_closeBtn", _closeBtn);
  fields.Required("_calculationText", _calculationText);
  fields.Required("_answerText", _answerText);
  fields.Required("_options", _options);
  fields.Required("_noticeText", _noticeText);
  fields.Optional("_retryTime", _retryTime);
  fields.Optional("_nextTryTime", _nextTryTime);
  fields.Required("sortingLayer", sortingLayer);
  fields.Required("orderInLayer", orderInLayer);
}

void IAPPolicyDialog::Setup() {
  Close();
  _noticeText->Setup(this);
  Common::Master::AttachCanvas(object(), sortingLayer, orderInLayer);
  _currentRetry = _retryTime;
  _closeBtn->onClick.Set(this, [this] {
    // Ignored while an answer is being judged, since the pending judgement would otherwise act on
    // a closed dialog.
    if (!_blockBtn) Close();
  });
  for (int i = 0; i < _options->ChildCount(); ++i) {
    _options->Child(i)->GetComponent<Button>()->onClick.Set(this, [this, i] { Choose(i); });
  }
  // Gives back one try per wait and starts the next wait if more are missing: from 1 of 3, two
  // waits of 60 seconds fill it up.
  timer.OnDone = [this] {
    _currentRetry = std::min(_retryTime, _currentRetry + 1);
    CdRetryTime();
  };
}

void IAPPolicyDialog::OpenDialog(Callback onSuccess) {
  // Without tries the new action is not stored.
  if (_currentRetry == 0) return _noticeText->ShowTryLater();
  _onSuccess = std::move(onSuccess);
  _blockArea->Show();
  Dialog::PopUp(*_dialog);
  RandomQuest();
}

void IAPPolicyDialog::Close() {
  _blockArea->Hide();
  _dialog->Hide();
}

void IAPPolicyDialog::RandomQuest() {
  const int a = RandomFactor();
  const int b = RandomFactor();
  _currentCorrectAnswer = Random::Range(0, _options->ChildCount());
  // The offsets leave out 0 and do not repeat, so one option alone is right. For 7 x 8 = 56 the
  // wrong ones lie between 51 and 60; even for 3 x 3 the lowest is 4. Nine offsets suffice for ten
  // options.
  Common::RandomNoRepeat<int> wrongBy({-5, -4, -3, -2, -1, 1, 2, 3, 4});
  for (int i = 0; i < _options->ChildCount(); ++i) {
    LabelOf(i).SetText(std::to_string(a * b + (i == _currentCorrectAnswer ? 0 : wrongBy.Random())));
  }
  _calculationText->SetText(fmt::format("{} x {} =", a, b));
  _answerText->SetText("");
}

Text& IAPPolicyDialog::LabelOf(int option) const {
  return *_options->Child(option)->Child(0)->GetComponent<Text>();
}

void IAPPolicyDialog::Choose(int option) {
  if (_blockBtn) return;
  _answerText->SetText(LabelOf(option).GetText());
  _blockBtn = true;
  StartRoutine(Common::DelayCallMaster::WaitAndDoIE(kJudgingSeconds, [this, option] {
    _blockBtn = false;
    if (option == _currentCorrectAnswer) {
      OnRightAnswer();
    } else {
      OnWrongAnswer();
    }
  }));
}

void IAPPolicyDialog::OnRightAnswer() {
  // A right answer restores all tries at once, so the refill timer has nothing left to do.
  _currentRetry = _retryTime;
  timer.Stop();
  Close();
  CallIfSet(std::exchange(_onSuccess, nullptr));
}

void IAPPolicyDialog::OnWrongAnswer() {
  --_currentRetry;
  // Only the first missing try starts the timer: 3 to 2 does, while 2 to 1 leaves the running wait
  // alone instead of prolonging it.
  if (_currentRetry == _retryTime - 1) CdRetryTime();
  if (_currentRetry > 0) {
    _noticeText->ShowIncorrect();
    RandomQuest();
  } else {
    Close();
    _noticeText->ShowTryLater();
  }
}

void IAPPolicyDialog::CdRetryTime() {
  if (_currentRetry < _retryTime) timer.Start(_nextTryTime, /*isUsingUnScaleTime=*/true);
}

}  // namespace ORU::IAP
