#pragma once

namespace ORU::Common::Extensions {

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  for (auto&& element : sequence) action(element);
}

}  // namespace ORU::Common::Extensions
