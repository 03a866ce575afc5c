#pragma once

#include "engine/prelude.h"

// Blocks the screen with a dialog while the device is offline. The first one stays for the run.
class InternetCheckerCanvas : public Component {
 public:
  static inline Ref<InternetCheckerCanvas> Instance;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Restart();
  void Check();

  Ref<Image> _blockImage;
  Ref<Transform> _dialogTrans;
  Ref<Button> _tryAgainButton;
  RoutineHandle _checkInternetCorou;
};
