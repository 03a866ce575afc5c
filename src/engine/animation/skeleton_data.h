#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"

namespace Engine {

// What a skeleton file holds, shared by all who show it; docs/cast.md describes the format.
// Its lists refer to each other by index.
struct SkeletonData {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};
    bool mirror = false;
  };

  // A place in the drawing order that shows one attachment at a time on a bone.
  struct Slot {
    std::string name;
    int bone = 0;
    int attachment = kNone;
  };

  // Says which sprite, if any, stands for an attachment.
  struct Skin {
    std::string name;
    std::map<int, int> spriteOfAttachment;
  };

  struct Animation {
    // By bone or slot.
    template <class T>
    using Tracks = std::map<int, Keyframes<T>>;

    std::string name;
    float duration = 0;
    Tracks<Vec2> move;
    Tracks<float> rotate;
    Tracks<Vec2> scale;
    Tracks<int> show;
    Tracks<Color> color;
  };

  // The file `name`.skeleton.yaml, read once in a run. Throws a `DataError` if it is missing or
  // bad.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  static bool Exists(const std::string& name);
  // The names of all skeletons among the assets.
  static std::vector<std::string> List();
  static SkeletonData Read(std::string name, const DataNode& file);

  // The message for a name that was not found.
  std::string Lacks(std::string_view kind, std::string_view wanted) const;

  std::string name;
  std::vector<Bone> bones;  // parents first
  std::vector<Slot> slots;  // back to front
  std::vector<std::string> attachments;
  std::string artFolder;
  std::vector<DataNode> sprites;  // names within the folder
  Skin defaultSkin;
  std::vector<Skin> skins;
  std::vector<Skin> accessories;
  std::vector<Animation> animations;
};

// The bone, slot, skin or animation of that name; null when there is none.
template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace Engine
