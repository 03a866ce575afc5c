/*
 * Plays single animations through the spine controller and chains them into acts.
 */
#include "shell/intro/menu_actor.h"

void MenuActor::SetCharacterAnimation(const std::string& name, bool loop, bool /*hasEvent*/,
                                      Callback callback) {
  _characterSpineControl->PlayAnimation({name}, loop, false, std::move(callback));
}

// Each call plays the first animation and hands the rest to the next call, so an act of two goes
// from 2 to 1 to 0 left, and the empty call reports completion.
void MenuActor::Perform(std::span<const char* const> act, Callback onComplete) {
  if (act.empty()) return onComplete();
  const auto playTheRest = [this, act, onComplete] { Perform(act.subspan(1), onComplete); };
  SetCharacterAnimation(act.front(), false, false, WhileAlive(this, playTheRest));
}
