/*
 * Runs a click in a fixed order: shared hook, change of current button, own listeners, shared
 * hook. The first hook therefore still sees the previously clicked button as the current one.
 */
#include "toolkit/helpers/custom_button.h"

#include <algorithm>

void CustomButton::RemoveListener(const Listener& listener) {
  const auto first = std::ranges::find(_listCalls, listener);
  if (first != _listCalls.end()) _listCalls.erase(first);
}

void CustomButton::OnClick() {
  BeforeClickBtn.Raise();
  _currentBtn = this;
  // By index: a listener may change the list.
  for (std::size_t i = 0; i < _listCalls.size(); ++i) {
    // The copy keeps the callback alive if it removes itself while it runs; null entries are
    // skipped.
    if (const Listener listener = _listCalls[i]) CallIfSet(*listener);
  }
  AfterClickBtn.Raise();
}
