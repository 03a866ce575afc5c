/*
 * Ties a skeleton, its animation state and its sprites together into something that can be drawn.
 * BuildPuppet creates the skeleton and the state from the described fields, and must run before
 * either is used. CatchUpWithFrame then advances the animation, while bounds and drawing both walk
 * the visible slots through ForEachSprite, so they cover the same sprites.
 */
#include "engine/animation/puppet.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {

SkeletonAsset SkeletonAsset::Load(const std::string& name) {
  SkeletonAsset asset{SkeletonData::Load(name), {}};
  for (const DataNode& sprite : asset.data->sprites) {
    // The sprites keep the order of the data's list, because Skeleton::SpriteOf gives an index
    // that is used in both.
    asset.sprites.push_back(Sprite::Find(asset.data->artFolder + '/' + sprite.AsString()));
    if (asset.sprites.back()) continue;
    sprite.Fail(fmt::format("expected a sprite, but {} has no '{}'", asset.data->artFolder,
                            sprite.AsString()));
  }
  return asset;
}

SkeletonAsset SkeletonAsset::FromData(const DataNode& node) {
  const std::string name = node.AsAssetName();
  // Checked here so that the error points at the node that names the skeleton.
  if (!SkeletonData::Exists(name)) node.Fail("expected a skeleton, but there is no '" + name + "'");
  return Load(name);
}

void Puppet::SetSkeleton(SkeletonAsset asset) {
  _asset = std::move(asset);
  BuildPuppet();
}

void Puppet::DescribePuppet(Fields& fields) {
  fields.Required("skeleton", _asset);
  fields.Optional("skin", _skin);
  fields.Optional("accessories", _accessories);
  fields.Optional("animation", _animation);
  fields.Optional("loop", _loop);
  fields.Optional("timeScale", _timeScale);
}

// Builds everything anew, so what was set on the old skeleton or state by code is lost, including
// listeners on the state's events.
void Puppet::BuildPuppet() {
  const SkeletonData& data = *_asset.data;
  // Thrown, not logged, so that the error gets the file and line of the component.
  const auto require = [&data](bool found, std::string_view kind, std::string_view name) {
    if (!found) throw std::invalid_argument(data.Lacks(kind, name));
  };
  // The state holds a reference to this skeleton, so the skeleton is made first and the state is
  // replaced below.
  Skeleton& skeleton = _skeleton.emplace(_asset.data);
  if (!_skin.empty()) {
    require(FindNamed(data.skins, _skin), "skin", _skin);
    skeleton.SetSkin(_skin);
  }
  for (const std::string& accessory : _accessories) {
    require(FindNamed(data.accessories, accessory), "accessory", accessory);
    skeleton.Wear(accessory);
  }
  _state.emplace(skeleton).timeScale = _timeScale;
  if (!_animation.empty()) {
    require(FindNamed(data.animations, _animation), "animation", _animation);
    _state->SetAnimation(_animation, _loop);
  }
}

void Puppet::CatchUpWithFrame() {
  // The exchange stores the present frame and yields the one before. A second call in the same
  // frame finds them equal and returns, so several users can ask for an up-to-date pose without
  // advancing it twice.
  if (std::exchange(_frame, Time::FrameCount()) == Time::FrameCount()) return;
  State().Advance(Time::DeltaTime());
}

template <class Function>
void Puppet::ForEachSprite(const Function& function) const {
  const Skeleton& skeleton = _skeleton.value();
  for (int slot = 0; slot < std::ssize(_asset.data->slots); ++slot) {
    const int sprite = skeleton.SpriteOf(slot);
    if (sprite == SkeletonData::kNone) continue;
    function(_asset.sprites[sprite], skeleton.BoneToSkeleton(_asset.data->slots[slot].bone),
             skeleton.CurrentPose().slots[slot].color);
  }
}

Rect Puppet::PoseBounds() const {
  Rect bounds{};
  ForEachSprite([&bounds](const Sprite& sprite, const Affine& bone, Color) {
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      // The corners are those of the sprite's content, given as fractions of its bounds, and not
      // of the bounds themselves. All four are needed, since a turned bone can make any of them
      // the outermost.
      const Vec2 point = bone * sprite.Bounds().At(sprite->content.At(corner));
      bounds = bounds.Union({point, point});
    }
  });
  return bounds;
}

void Puppet::DrawPuppet(Painter& painter, Color tint) const {
  const Affine toWorld = SkeletonToWorld();
  ForEachSprite([&](const Sprite& sprite, const Affine& bone, Color color) {
    // The bone's transform applies first, then the skeleton's, so the sprite can be drawn in its
    // own bounds.
    painter.SetTransform(toWorld * bone);
    painter.Draw(sprite, sprite.Bounds(), color * tint);
  });
}

}  // namespace Engine
