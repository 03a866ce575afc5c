#pragma once

#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace Engine {

// An event whose first listeners can be given in a data file:
//   onClick: [{target: Intro, call: BackToMenuScreen}]
// `call` is an operation that a component of the target offers with `Fields::Action`.
class BoundEvent : public Event<> {
 public:
  struct Call {
    Ref<Component> target;
    std::string action;
  };

  void Bind(Call call);

 private:
  friend struct Codec<BoundEvent>;
  std::vector<Call> _calls;
};

template <>
struct Codec<BoundEvent> {
  static void Read(BoundEvent& event, const DataNode& node, const Binding& binding);
  static void Copy(BoundEvent& to, const BoundEvent& from, const CopyMap& copies);
};

}  // namespace Engine
