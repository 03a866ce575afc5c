/*
 * Turns a skeleton's data file into `SkeletonData`, replacing names by indices as it goes. A name
 * is looked up in the lists filled so far, so each section is read after those it refers to:
 * bones, then skins and accessories, then slots, then animations, and included animation files
 * last. A name that is not found fails at its own node.
 */
#include <fmt/core.h>

#include "engine/animation/skeleton_data.h"
#include "engine/data/assets.h"

namespace Engine {
namespace {

using Animation = SkeletonData::Animation;

constexpr std::string_view kNothing = "none";

// A new name goes to the end, so indices given out earlier stay valid.
int Intern(std::vector<std::string>& names, const std::string& name) {
  const auto index = std::ranges::find(names, name) - names.begin();
  if (index == std::ssize(names)) names.push_back(name);
  return static_cast<int>(index);
}

template <class Named>
int IndexOf(const std::vector<Named>& list, const DataNode& name, std::string_view expected) {
  const Named* found = FindNamed(list, name.AsString());
  if (!found) name.Fail(fmt::format("expected {}, found '{}'", expected, name.AsString()));
  return static_cast<int>(found - list.data());
}

// A star counts only at the end: "arm*" takes "arm" and "arm_left", and "*" takes every name.
bool Matches(std::string_view pattern, std::string_view name) {
  if (!pattern.ends_with('*')) return name == pattern;
  return name.starts_with(pattern.substr(0, pattern.size() - 1));
}

// Gives the track `node` to each of `targets` that its key names.
template <class Named, class T, class ReadValue>
void ReadTrack(const DataNode& node, const std::vector<Named>& targets, float duration,
               Animation::Tracks<T>& tracks, const ReadValue& read) {
  // The last dot parts the target from the kind of track, so "arm.left.move" aims at "arm.left".
  // `AddTrack` has made sure that there is a dot.
  const std::string pattern = node.Key().substr(0, node.Key().rfind('.'));
  const Keyframes<T> keys(node, duration, read);
  bool matched = false;
  for (int i = 0; i < std::ssize(targets); ++i) {
    if (!Matches(pattern, targets[i].name)) continue;
    // A later track replaces what the target had, be it inherited from a base or set by another
    // pattern.
    tracks.insert_or_assign(i, keys);
    matched = true;
  }
  if (matched) return;
  node.Fail(fmt::format("expected a {}, found '{}'",
                        std::is_same_v<Named, SkeletonData::Bone> ? "bone" : "slot", pattern));
}

class SkeletonReader {
 public:
  explicit SkeletonReader(SkeletonData& data) : _data(data) {}

  void Read(const DataNode& file) {
    file.AllowOnly({"art", "bones", "slots", "skins", "accessories", "animations", "include"});
    _data.artFolder = file.Get("art").AsAssetName();
    for (const DataNode& bone : file.Get("bones").Members()) ReadBone(bone);
    // Skins come before slots and animations because they, with the accessories, supply the
    // attachment names that `ReadAttachment` accepts.
    for (const DataNode& skin : file.Get("skins").Members()) {
      (skin.Key() == "default" ? _data.defaultSkin : _data.skins.emplace_back()) = ReadSkin(skin);
    }
    if (const DataNode* accessories = file.Find("accessories")) {
      for (const DataNode& one : accessories->Members()) _data.accessories.push_back(ReadSkin(one));
    }
    for (const DataNode& slot : file.Get("slots").Members()) ReadSlot(slot);
    if (const DataNode* animations = file.Find("animations")) ReadAnimations(*animations);
    // Read last, so that an included animation can take one from this file as its base.
    if (const DataNode* includes = file.Find("include")) {
      for (const DataNode& name : includes->Items()) Include(name);
    }
  }

 private:
  void ReadBone(const DataNode& node) {
    node.AllowOnly({"parent", "pos", "angle", "scale", "mirror"});
    SkeletonData::Bone bone{.name = node.Key()};
    if (const DataNode* parent = node.Find("parent")) {
      // The bone itself is not in the list yet, so a parent is always an earlier one, which keeps
      // parents first and rules out loops.
      bone.parent = IndexOf(_data.bones, *parent, "an earlier bone");
    }
    if (const DataNode* position = node.Find("pos")) bone.position = position->AsVec2();
    if (const DataNode* angle = node.Find("angle")) bone.angle = angle->AsFloat();
    if (const DataNode* scale = node.Find("scale")) bone.scale = scale->AsVec2();
    if (const DataNode* mirror = node.Find("mirror")) bone.mirror = mirror->AsBool();
    _data.bones.push_back(std::move(bone));
  }

  SkeletonData::Skin ReadSkin(const DataNode& node) {
    SkeletonData::Skin skin{node.Key(), {}};
    for (const DataNode& entry : node.Members()) {
      // An entry of "none" stores `kNone`, which is not the same as having no entry for the
      // attachment.
      skin.spriteOfAttachment[Intern(_data.attachments, entry.Key())] = ReadSprite(entry);
    }
    return skin;
  }

  int ReadSprite(const DataNode& node) {
    if (node.AsString() == kNothing) return SkeletonData::kNone;
    _data.sprites.push_back(node);
    return static_cast<int>(_data.sprites.size()) - 1;
  }

  int ReadAttachment(const DataNode& node) const {
    if (node.AsString() == kNothing) return SkeletonData::kNone;
    return node.AsChoice({_data.attachments.begin(), _data.attachments.end()});
  }

  void ReadSlot(const DataNode& node) {
    node.AllowOnly({"bone", "show"});
    const DataNode* shown = node.Find("show");
    _data.slots.push_back({node.Key(), IndexOf(_data.bones, node.Get("bone"), "a bone"),
                           shown ? ReadAttachment(*shown) : SkeletonData::kNone});
  }

  void Include(const DataNode& name) {
    const DataNode* file = Assets::FindData(name.AsAssetName());
    if (!file) name.Fail("expected a data file, but there is no '" + name.AsAssetName() + "'");
    // Only animations are allowed, so an included file cannot include another.
    file->AllowOnly({"animations"});
    ReadAnimations(file->Get("animations"));
  }

  void ReadAnimations(const DataNode& map) {
    for (const DataNode& node : map.Members()) {
      // The check spans this file and its includes. An animation joins the list only once it is
      // read, so it cannot be its own base.
      if (FindNamed(_data.animations, node.Key())) node.Fail("a second '" + node.Key() + "'");
      _data.animations.push_back(ReadAnimation(node));
    }
  }

  Animation ReadAnimation(const DataNode& node) const {
    Animation animation;
    const DataNode* base = node.Find("base");
    // The copy brings all the base's tracks; the name and duration are then overwritten, so an
    // animation states its own duration even with a base.
    if (base)
      animation = _data.animations[IndexOf(_data.animations, *base, "an earlier animation")];
    animation.name = node.Key();
    const DataNode& duration = node.Get("duration");
    animation.duration = duration.AsFloat();
    if (animation.duration <= 0) duration.Fail("expected a duration above 0");
    for (const DataNode& member : node.Members()) {
      // Compared by address: these two nodes are already read, and the others must be tracks.
      // Without a base the first test is true for each member.
      if (&member != base && &member != &duration) AddTrack(member, animation);
    }
    return animation;
  }

  void AddTrack(const DataNode& node, Animation& to) const {
    const std::string& key = node.Key();
    // The ending picks the list to search and the type of value; it includes the dot, so a bare
    // "move" is an unknown key.
    if (key.ends_with(".move")) {
      ReadTrack(node, _data.bones, to.duration, to.move, &DataNode::AsVec2);
    } else if (key.ends_with(".rotate")) {
      ReadTrack(node, _data.bones, to.duration, to.rotate, &DataNode::AsFloat);
    } else if (key.ends_with(".scale")) {
      ReadTrack(node, _data.bones, to.duration, to.scale, &DataNode::AsVec2);
    } else if (key.ends_with(".show")) {
      ReadTrack(node, _data.slots, to.duration, to.show,
                [this](const DataNode& value) { return ReadAttachment(value); });
    } else if (key.ends_with(".color")) {
      ReadTrack(node, _data.slots, to.duration, to.color, &DataNode::AsColor);
    } else {
      node.Fail("unknown key '" + key +
                "'; expected duration, base, BONE.move, .rotate or .scale, SLOT.show or .color");
    }
  }

  SkeletonData& _data;
};

}  // namespace

SkeletonData SkeletonData::Read(std::string name, const DataNode& file) {
  SkeletonData data;
  data.name = std::move(name);
  SkeletonReader(data).Read(file);
  return data;
}

}  // namespace Engine
