#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "toolkit/animation/animation_spine_controller.h"

// What tiles and title characters share: a friend who idles and now and then does a little act.
class MenuActor : public Component {
 public:
  // Animations that are played once each, in turn.
  using Act = std::vector<const char*>;

  // A loop never calls back.
  void SetCharacterAnimation(const std::string& name, bool loop, bool hasEvent = false,
                             Callback callback = {});

 protected:
  // `act` must outlive the performance, which ends silently when the character is hidden or is
  // given another animation.
  void Perform(std::span<const char* const> act, Callback onComplete);

  Ref<ORU::Animation::AnimationSpineController> _characterSpineControl;
};
