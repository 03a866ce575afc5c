#pragma once

#include "engine/core/component.h"

namespace ORU::ActionLib {

// What a `DragFollowPath` needs of the round that it is a line of. The round derives from this
// and takes the slot when it wakes.
class CutLineHost : public Engine::Component {
 public:
  static inline Engine::Ref<CutLineHost> Current;

  // The index of the active line.
  virtual int PathIndex() const = 0;
  // Makes that line the active one. It must hide the finished line, which would go on taking drags.
  virtual void SetLineIndex(int index) = 0;
};

}  // namespace ORU::ActionLib
