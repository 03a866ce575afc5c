#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"

namespace Engine {

// Plays a short keyed clip on its object and on others, in game time. Keys are relative to the pose
// at rest: `x`, `y` and `rot` are added to it, scales and `alpha` multiply it.
class ClipAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  // Does nothing while the clip plays. One that does not loop stays on its last keys.
  void Play();
  // Puts everything back at rest.
  void Stop();
  bool IsPlaying() const { return _playing; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void LateUpdate() override;

 private:
  class Track {
   public:
    void Describe(Fields& fields);
    void Check(SceneObject& owner, float length);
    void Apply(float time, float length);
    void Rest();

   private:
    using Keys = std::vector<float>;

    float Sample(const Keys& keys, float time, float length, float neutral) const;
    void Pose(Vec2 shift, float turn, Vec2 scale, float alpha);

    Ref<SceneObject> _target;
    // In seconds; without them the keys are spread evenly over the clip.
    std::vector<float> _times;
    Ease _ease = Ease::InOutSine;
    Keys _x, _y, _rot, _scale, _scaleX, _scaleY, _alpha;

    bool _posed = false;
    Vec2 _shift;
    Vec3 _restAngles;
    Vec3 _restScale;
    float _restAlpha = 1;
  };

  float _length = 1;
  bool _loop = true;
  bool _playOnAwake = true;
  // The fraction of the clip at which it starts, to put neighbours out of step.
  float _phase = 0;
  std::vector<Track> _tracks;

  bool _playing = false;
  float _time = 0;
};

}  // namespace Engine
