/*
 * Follows a slash-separated path from the object that holds the data to the one it names. Resolve
 * takes a step at a time: a leading name goes through the widening search of Nearest and
 * Shallowest, while later names must be direct children. The search stays within the tree's roots,
 * and a path that leads nowhere or is ambiguous ends in Fail.
 */
#include "engine/data/binding.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/type_name.h"

namespace Engine {
namespace {

// The first child of that name wins, and only its current name counts, not the other names that
// IsCalled accepts.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.ChildList()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

}  // namespace

SceneObject& Binding::Resolve(const DataNode& path) const {
  if (!_object) path.Fail("a scene object cannot be named here");
  SceneObject* at = _object;
  std::string_view rest = path.AsString();
  // The first round runs even for an empty path, which is then looked up as an empty name.
  for (bool first = true; first || !rest.empty(); first = false) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // The last step has no slash after it, hence the limit: "Door/Knob" drops 5 characters, then
    // the 4 that are left.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    if (step == "..") {
      at = ParentInTree(*at);
    } else if (step != ".") {
      at = first ? Nearest(step, path) : ChildNamed(*at, step);
    }
    if (!at) {
      path.Fail(fmt::format("expected the path of an object, but '{}' leads nowhere from {}",
                            path.AsString(), _object->Path()));
    }
  }
  return *at;
}

void Binding::FailLacking(const DataNode& path, const SceneObject& object,
                          const std::type_info& type) {
  path.Fail(fmt::format("expected a {} on {}", TypeName(type), object.Path()));
}

bool Binding::IsCalled(const SceneObject& object, std::string_view name) const {
  const auto [first, last] = _tree->otherNames.equal_range(&object);
  return object.Name() == name ||
         std::any_of(first, last, [name](const auto& other) { return other.second == name; });
}

SceneObject* Binding::ParentInTree(const SceneObject& object) const {
  // A root counts as having no parent even if it hangs below another object, so ".." cannot leave
  // the tree.
  return std::ranges::count(_tree->roots, &object) > 0 ? nullptr : object.Parent().Get();
}

SceneObject* Binding::Nearest(std::string_view name, const DataNode& path) const {
  // Each scope is searched with everything below it, so a deep descendant of the object beats a
  // sibling.
  for (SceneObject* scope = _object; scope; scope = ParentInTree(*scope)) {
    if (SceneObject* found = Shallowest({scope}, name, path)) return found;
  }
  // Reaches the trees of the other roots, all searched level by level together.
  return Shallowest(_tree->roots, name, path);
}

SceneObject* Binding::Shallowest(std::vector<SceneObject*> level, std::string_view name,
                                 const DataNode& path) const {
  while (!level.empty()) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> below;
    // The whole level is checked before returning, so that two matches at the same depth are
    // reported. A namesake further down does no harm.
    for (SceneObject* object : level) {
      for (const auto& child : object->ChildList()) below.push_back(child.get());
      if (!IsCalled(*object, name)) continue;
      if (found) {
        path.Fail(fmt::format("'{}' could be {} or {}", name, found->Path(), object->Path()));
      }
      found = object;
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

}  // namespace Engine
