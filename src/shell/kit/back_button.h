#pragma once

#include "engine/prelude.h"

// Passes the clicks of its object's button to one shared callback.
class BackButton : public Component {
 public:
  // Shared by all back buttons, and emptied when any of them is destroyed.
  static inline StaticEvent<> onClickBackButton;

  // Makes `callback` the only listener; an empty one changes nothing.
  static void SetClickBack(Callback callback) {
    if (callback) onClickBackButton.Set(nullptr, std::move(callback));
  }

 protected:
  void Awake() override { _backButton = GetComponent<Button>(); }
  void Start() override {
    _backButton->onClick.Add(this, [] { onClickBackButton.Raise(); });
  }
  void OnDestroy() override { onClickBackButton.Clear(); }

 private:
  Ref<Button> _backButton;
};
