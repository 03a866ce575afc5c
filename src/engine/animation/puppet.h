#pragma once

#include <optional>

#include "engine/animation/animation_state.h"
#include "engine/render/sprite.h"

namespace Engine {

class Fields;
class Painter;

// A skeleton's data with its sprites, which stay loaded for as long as somebody holds this.
struct SkeletonAsset {
  // Both throw a `DataError` when the file or one of its sprites is missing.
  static SkeletonAsset Load(const std::string& name);
  static SkeletonAsset FromData(const DataNode& node);

  std::shared_ptr<const SkeletonData> data;
  std::vector<Sprite> sprites;
};

// What the two skeleton components share: a skeleton, its animation and its drawing. It is ready
// once the fields are bound, so it takes a skin or an animation while hidden, too.
class Puppet {
 public:
  // For a component that is made by code, not from data.
  void SetSkeleton(SkeletonAsset asset);

  const SkeletonData& Data() const { return *_asset.data; }
  Skeleton& GetSkeleton() { return _skeleton.value(); }
  AnimationState& State() { return _state.value(); }
  // What the present pose covers, in the skeleton's coordinates.
  Rect PoseBounds() const;

  // Moves on by this frame's time; only the first call in a frame counts.
  void CatchUpWithFrame();
  virtual Affine SkeletonToWorld() const = 0;

 protected:
  ~Puppet() = default;

  void DescribePuppet(Fields& fields);
  void BuildPuppet();
  void DrawPuppet(Painter& painter, Color tint) const;

 private:
  template <class Function>
  void ForEachSprite(const Function& function) const;

  SkeletonAsset _asset;
  std::string _skin;
  std::vector<std::string> _accessories;
  std::string _animation;
  bool _loop = true;
  float _timeScale = 1;

  std::optional<Skeleton> _skeleton;
  std::optional<AnimationState> _state;
  std::int64_t _frame = -1;
};

}  // namespace Engine
