/*
 * Connects the calls listed in a data file to actions of components. ReadCall picks the component,
 * Bind adds its action as a listener, and the calls are kept so that Copy can bind them again to
 * the copied components.
 */
#include "engine/data/bound_event.h"

namespace Engine {
namespace {

BoundEvent::Call ReadCall(const DataNode& node, const Binding& binding) {
  node.AllowOnly({"target", "call"});
  const SceneObject& target = binding.Resolve(node.Get("target"));
  const std::string& action = node.Get("call").AsString();
  for (const auto& component : target.ComponentList()) {
    // The first component in the list that offers the action wins.
    if (Fields::Of(*component).FindAction(action)) return {component.get(), action};
  }
  node.Fail("expected a component that offers '" + action + "' on " + target.Path());
}

}  // namespace

void BoundEvent::Bind(Call call) {
  if (!call.target) return;
  Add(call.target, Fields::Of(*call.target).FindAction(call.action));
  _calls.push_back(std::move(call));
}

void Codec<BoundEvent>::Read(BoundEvent& event, const DataNode& node, const Binding& binding) {
  for (const DataNode& item : node.Items()) event.Bind(ReadCall(item, binding));
}

void Codec<BoundEvent>::Copy(BoundEvent& to, const BoundEvent& from, const CopyMap& copies) {
  for (const BoundEvent::Call& call : from._calls) {
    // A target outside the copied tree has no twin and stays the same.
    Ref<Component> target;
    Codec<Ref<Component>>::Copy(target, call.target, copies);
    to.Bind({target, call.action});
  }
}

}  // namespace Engine
