/*
 * Samples keyed tracks by game time and writes the results to scene objects. Binding the fields
 * checks each track once, so that playback can rely on its keys. While the clip plays, LateUpdate
 * advances the time and applies it to each track, which samples its keys and poses its target. A
 * track remembers the rest pose when it is first applied, and Stop uses that to undo the clip.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/tinted_visual.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

// An object fades by its canvas group or, without one, by its own picture.
std::optional<float> AlphaOf(const SceneObject& object) {
  if (const auto* group = object.FindComponent<CanvasGroup>()) return group->Alpha();
  if (const auto* picture = object.FindComponent<TintedVisual>()) return picture->Alpha();
  return std::nullopt;
}

// Expects a group or a picture to be there; Check has made sure of that for a track with alpha
// keys.
void SetAlphaOf(const SceneObject& object, float alpha) {
  if (auto* group = object.FindComponent<CanvasGroup>()) return group->SetAlpha(alpha);
  object.FindComponent<TintedVisual>()->SetAlpha(alpha);
}

}  // namespace

void ClipAnimation::Describe(Fields& fields) {
  fields.Required("length", _length);
  fields.Optional("loop", _loop);
  fields.Optional("playOnAwake", _playOnAwake);
  fields.Optional("phase", _phase);
  fields.Required("tracks", _tracks);
  fields.Action("Play", [this] { Play(); });
  fields.Action("Stop", [this] { Stop(); });
}

void ClipAnimation::OnFieldsBound() {
  // The length is a divisor in the looping and in the spacing of keys, so it can't be 0.
  if (_length <= 0) throw std::invalid_argument("expected a length above 0");
  for (Track& track : _tracks) track.Check(object(), _length);
}

void ClipAnimation::Play() {
  // The phase counts only at the start: with a length of 2 and a phase of 0.25 the clip begins at
  // 0.5 seconds.
  if (!std::exchange(_playing, true)) _time = _phase * _length;
}

void ClipAnimation::Stop() {
  _playing = false;
  for (Track& track : _tracks) track.Rest();
}

void ClipAnimation::OnEnable() {
  if (_playOnAwake) Play();
}

void ClipAnimation::LateUpdate() {
  if (!_playing) return;
  _time += Time::DeltaTime();
  if (_loop) _time = glm::mod(_time, _length);
  // The tracks are still applied in the frame that ends the clip. The time is then at or past the
  // length, so they land on their last keys before updates stop.
  _playing = _loop || _time < _length;
  for (Track& track : _tracks) track.Apply(_time, _length);
}

void ClipAnimation::Track::Describe(Fields& fields) {
  fields.Optional("target", _target);
  fields.Optional("times", _times);
  fields.Optional("ease", _ease);
  fields.Optional("x", _x);
  fields.Optional("y", _y);
  fields.Optional("rot", _rot);
  fields.Optional("scale", _scale);
  fields.Optional("scaleX", _scaleX);
  fields.Optional("scaleY", _scaleY);
  fields.Optional("alpha", _alpha);
}

void ClipAnimation::Track::Check(SceneObject& owner, float length) {
  // A track without a target moves the clip's own object.
  if (!_target) _target = owner;
  if (!_alpha.empty() && !AlphaOf(*_target)) {
    throw std::invalid_argument("expected a picture or a canvas group for the alpha keys");
  }
  // Without times there is nothing to compare, and each list of keys may have its own number of
  // them.
  if (_times.empty()) return;
  if (!std::ranges::is_sorted(_times) || _times.back() > length) {
    throw std::invalid_argument("expected rising times within the clip's length");
  }
  for (const Keys* keys : {&_x, &_y, &_rot, &_scale, &_scaleX, &_scaleY, &_alpha}) {
    if (!keys->empty() && keys->size() != _times.size()) {
      throw std::invalid_argument("expected one key for each of the times");
    }
  }
}

float ClipAnimation::Track::Sample(const Keys& keys, float time, float length,
                                   float neutral) const {
  if (keys.empty()) return neutral;
  const auto timeOf = [&](std::size_t key) {
    if (!_times.empty()) return _times[key];
    return length * static_cast<float>(key) / static_cast<float>(keys.size() - 1);
  };
  // A single key has to return here, because spreading one key evenly would divide by zero.
  if (keys.size() == 1 || time < timeOf(0)) return keys.front();
  for (std::size_t next = 1; next < keys.size(); ++next) {
    // Past this line the time lies before the next key and not before the previous one, so the
    // divisor below is above 0 even when two times are equal.
    if (time >= timeOf(next)) continue;
    const float t = (time - timeOf(next - 1)) / (timeOf(next) - timeOf(next - 1));
    return Lerp(keys[next - 1], keys[next], Evaluate(_ease, t));
  }
  return keys.back();
}

void ClipAnimation::Track::Apply(float time, float length) {
  if (!_target) return;
  // The rest pose is taken again after each Rest, so changes made while the clip was stopped are
  // respected. The position isn't stored, since Pose moves it by differences.
  if (!std::exchange(_posed, true)) {
    _restAngles = _target->transform().LocalEulerAngles();
    _restScale = _target->transform().LocalScale();
    _restAlpha = AlphaOf(*_target).value_or(1);
  }
  const auto added = [&](const Keys& keys) { return Sample(keys, time, length, 0); };
  const auto factor = [&](const Keys& keys) { return Sample(keys, time, length, 1); };
  Pose({added(_x), added(_y)}, added(_rot), Vec2(factor(_scaleX), factor(_scaleY)) * factor(_scale),
       factor(_alpha));
}

void ClipAnimation::Track::Rest() {
  // Posing with neutral values takes back the shift and restores the rest angles, scale and alpha.
  // A track that was never applied has no rest pose to restore and is left alone.
  if (std::exchange(_posed, false) && _target) Pose({0, 0}, 0, {1, 1}, 1);
}

// Only what has keys is written, and the position by its change, so code can still move the object.
void ClipAnimation::Track::Pose(Vec2 shift, float turn, Vec2 scale, float alpha) {
  Transform& transform = _target->transform();
  if (shift != _shift) {
    // If the shift goes from 3 to 5, the object moves by 2, whatever position other code has given
    // it meanwhile.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(shift - _shift, 0));
    _shift = shift;
  }
  if (!_rot.empty()) transform.SetLocalEulerAngles(_restAngles + Vec3(0, 0, turn));
  if (!_scale.empty() || !_scaleX.empty() || !_scaleY.empty()) {
    transform.SetLocalScale(_restScale * Vec3(scale, 1));
  }
  if (!_alpha.empty()) SetAlphaOf(*_target, _restAlpha * alpha);
}

}  // namespace Engine
