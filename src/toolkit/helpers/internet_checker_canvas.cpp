/*
 * Repeats a connection check and shows or hides the blocking image and the dialog together
 * according to the result. Start sets the repeat going, and the try-again button begins it afresh
 * through the same Restart.
 */
#include "toolkit/helpers/internet_checker_canvas.h"

#include "toolkit/common/delay_call_master.h"
#include "toolkit/common/internet_manager.h"

using namespace ORU::Common;

namespace {

constexpr float kCheckPeriod = 2;

}  // namespace

void InternetCheckerCanvas::Describe(Fields& fields) {
  fields.Required("blockImage", _blockImage);
  fields.Required("dialogTrans", _dialogTrans);
  fields.Required("tryAgainButton", _tryAgainButton);
}

void InternetCheckerCanvas::Awake() {
  if (TakeSlot(Instance)) object().KeepAcrossScenes();
}

void InternetCheckerCanvas::Start() {
  _tryAgainButton->onClick.Add(this, &InternetCheckerCanvas::Restart);
  Restart();
}

void InternetCheckerCanvas::Restart() {
  // The running repeat is ended first; otherwise each press would add one more loop.
  _checkInternetCorou.Stop();
  _checkInternetCorou =
      StartRoutine(DelayCallMaster::RepeatCall(kCheckPeriod, [this](int) { Check(); }));
}

void InternetCheckerCanvas::Check() {
  const bool isOffline = !InternetManager::IsInternetAvailable();
  _blockImage->object().SetActive(isOffline);
  _dialogTrans->object().SetActive(isOffline);
}
