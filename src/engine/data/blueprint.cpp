/*
 * Turns a data node into a Blueprint. Read starts from a copy of the node's template, if it names
 * one, and Apply lays the node's own keys over it. Children go back through Read and overrides
 * through Apply, so templates within templates resolve by recursion. Load keeps finished templates
 * by name and tracks those still being read to catch a cycle.
 */
#include "engine/data/blueprint.h"

#include <algorithm>

#include "engine/data/assets.h"

namespace Engine {
namespace {

// Keys that stand for a component; a lone value is its main field.
struct Shorthand {
  std::string_view key;
  const char* type;
  const char* mainField;
};
constexpr Shorthand kShorthands[] = {
    {"image", "Image", "sprite"}, {"text", "Text", "text"}, {"sprite", "SpriteRenderer", "sprite"}};

// Keeps one part per type. Null fields leave an existing part alone, as DataNode::Merge would
// replace its fields with nothing.
void MergeComponent(Blueprint& blueprint, const std::string& type, const DataNode& fields) {
  const auto part = std::ranges::find(blueprint.components, type, &Blueprint::Part::type);
  if (part == blueprint.components.end()) {
    blueprint.components.push_back({type, fields});
  } else if (!fields.IsNull()) {
    part->fields.Merge(fields);
  }
}

Blueprint& Descendant(Blueprint& root, const DataNode& patch) {
  Blueprint* at = &root;
  for (std::string_view rest = patch.Key(); !rest.empty();) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // The last step has no slash behind it: for "Title", size + 1 is 6 but only 5 characters are
    // left to remove.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    const auto child = std::ranges::find(at->children, step, &Blueprint::name);
    if (child == at->children.end()) {
      patch.Fail("expected a path inside the template, but '" + at->name + "' has no child '" +
                 std::string(step) + "'");
    }
    at = &*child;
  }
  return *at;
}

// Members apply in file order, so an override reaches the template's children and those listed
// above it. `template` is allowed but skipped, since Read has already used it.
void Apply(Blueprint& blueprint, const DataNode& node) {
  node.AllowOnly({"name", "template", "active", "tag", "rect", "transform", "image", "text",
                  "sprite", "components", "children", "overrides"});
  for (const DataNode& member : node.Members()) {
    const std::string& key = member.Key();
    if (key == "name") {
      // Build hands the replaced names to the binding tree, as other names of the object.
      if (!blueprint.name.empty()) blueprint.earlierNames.push_back(blueprint.name);
      blueprint.name = member.AsString();
    } else if (key == "active") {
      blueprint.active = member.AsBool();
    } else if (key == "tag") {
      blueprint.tag = member.AsString();
    } else if (key == "rect" || key == "transform") {
      blueprint.space = key == "rect" ? SceneObject::Space::Canvas : SceneObject::Space::World;
      blueprint.transform.Merge(member);
    } else if (key == "components") {
      for (const DataNode& part : member.Members()) MergeComponent(blueprint, part.Key(), part);
    } else if (key == "children") {
      for (const DataNode& child : member.Items()) {
        blueprint.children.push_back(Blueprint::Read(child));
      }
    } else if (key == "overrides") {
      for (const DataNode& patch : member.Members()) {
        // Apply would silently ignore the key here.
        if (patch.Find("template")) patch.Fail("an override cannot name a template");
        Apply(Descendant(blueprint, patch), patch);
      }
    } else if (const auto* shorthand = std::ranges::find(kShorthands, key, &Shorthand::key);
               shorthand != std::end(kShorthands)) {
      // `text: Hello` becomes the fields {text: Hello} of a Text component.
      MergeComponent(blueprint, shorthand->type,
                     member.IsScalar() ? member.Wrapped(shorthand->mainField) : member);
    }
  }
}

struct TemplatesBeingRead {
  std::vector<std::string> names;
};

}  // namespace

Blueprint Blueprint::Read(const DataNode& node) {
  Blueprint blueprint;
  if (const DataNode* base = node.Find("template")) {
    const auto loaded = Load(base->AsAssetName());
    if (!loaded) base->Fail("expected a template, but there is no '" + base->AsAssetName() + "'");
    // A copy, so that the cached template stays unchanged.
    blueprint = *loaded;
  }
  Apply(blueprint, node);
  if (blueprint.name.empty()) node.Fail("expected the key 'name'");
  return blueprint;
}

std::shared_ptr<const Blueprint> Blueprint::Load(const std::string& name) {
  return Assets::Cached<const Blueprint>(name, [&name]() -> std::shared_ptr<const Blueprint> {
    const DataNode* data = Assets::FindData(name);
    if (!data) return nullptr;

    auto& reading = PerRun<TemplatesBeingRead>().names;
    // If A uses B and B uses A, the list is A, B when A comes up again.
    if (std::ranges::count(reading, name) > 0) data->Fail("the template contains itself");
    reading.push_back(name);
    try {
      auto blueprint = std::make_shared<const Blueprint>(Read(*data));
      reading.pop_back();
      return blueprint;
    } catch (...) {
      // A name left behind would make a later load look like a cycle.
      reading.pop_back();
      throw;
    }
  });
}

}  // namespace Engine
