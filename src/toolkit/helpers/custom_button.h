#pragma once

#include <memory>
#include <vector>

#include "engine/prelude.h"

// Drives a button: its own listeners run in order, between two hooks that all such buttons share.
class CustomButton : public Component {
 public:
  // Shared, so that the one who added a callback can name it again to remove it.
  using Listener = std::shared_ptr<const Callback>;

  static inline StaticEvent<> BeforeClickBtn;
  static inline StaticEvent<> AfterClickBtn;
  // The one that was clicked last.
  static Ref<CustomButton> CurrentBtn() { return _currentBtn; }

  void Describe(Fields& fields) override { fields.Required("btn", _btn); }

  bool Interactable() const { return _btn->IsInteractable(); }
  void SetInteractable(bool interactable) { _btn->SetInteractable(interactable); }

  void AddListener(Listener listener) { _listCalls.push_back(std::move(listener)); }
  // Its first occurrence.
  void RemoveListener(const Listener& listener);
  void RemoveAllListeners() { _listCalls.clear(); }

 protected:
  void Awake() override { _btn->onClick.Add(this, &CustomButton::OnClick); }

 private:
  void OnClick();

  static inline Ref<CustomButton> _currentBtn;
  Ref<Button> _btn;
  std::vector<Listener> _listCalls;
};
