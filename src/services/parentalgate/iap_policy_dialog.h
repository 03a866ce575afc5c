#pragma once

#include <string>

#include "engine/prelude.h"
#include "toolkit/common/notice_text.h"
#include "toolkit/common/timer.h"

namespace ORU::IAP {

// The parental gate: runs an action only after a multiplication has been answered. Wrong answers
// use up tries, which come back with time. It goes with its scene.
class IAPPolicyDialog : public Component {
 public:
  static constexpr const char* kTemplateName = "IAP canvas";

  static IAPPolicyDialog& Instance();

  void Describe(Fields& fields) override;
  void OpenDialog(Callback onSuccess);
  // Starts the wait for the next try, if any is missing.
  void CdRetryTime();

 private:
  void Setup();
  void Close();
  void RandomQuest();
  Text& LabelOf(int option) const;
  void Choose(int option);
  void OnRightAnswer();
  void OnWrongAnswer();

  static inline Ref<IAPPolicyDialog> _instance;

  Callback _onSuccess;
  Ref<SceneObject> _blockArea;
  Ref<SceneObject> _dialog;
  Ref<Button> _closeBtn;
  Ref<Text> _calculationText;
  Ref<Text> _answerText;
  Ref<SceneObject> _options;
  Ref<Common::NoticeText> _noticeText;
  int _currentCorrectAnswer = 0;
  bool _blockBtn = false;
  int _currentRetry = 0;
  Common::Timer timer{this};
  int _retryTime = 3;
  int _nextTryTime = 60;
  std::string sortingLayer;
  int orderInLayer = 0;
};

}  // namespace ORU::IAP
