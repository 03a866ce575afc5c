#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

// A number that is drawn anew for each particle: `[min, max]`, or one fixed value.
struct RandomRange {
  static RandomRange FromData(const DataNode& node);
  float Draw() const;

  float min = 0;
  float max = 0;
};

// Sends out sprites that fly, turn and fade, in game time. Lengths are in the object's local units.
// Particles draw on a generator of their own, so that looks never change the course of a game.
class ParticleSystem : public Visual {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;
  void Draw(Painter& painter) override;

  // These three also reach the systems below the object. A running loop goes on undisturbed; any
  // other system starts over. A hidden one does not play.
  void Play();
  // The particles in the air live out their lives.
  void Stop();
  void Clear();

  bool IsEmitting() const { return _emitting; }
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Particle {
    // Where the emitter was at its birth.
    Affine birthplace;
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    Vec2 size;
    float age = 0;
    float life = 0;
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    int sprite = 0;
    Color color;
  };

  void Begin();
  void Advance(float seconds);
  void Emit(float seconds);
  Particle NewParticle() const;

  bool _playOnAwake = true;
  bool _loop = false;
  bool _prewarm = false;
  float _delay = 0;
  float _duration = 1;
  float _rate = 0;
  int _burst = 0;

  Vec2 _box;
  float _radius = 0;
  float _direction = 90;
  float _spread = 360;
  bool _outwards = false;

  RandomRange _life{1, 1};
  RandomRange _speed;
  std::optional<RandomRange> _size;
  RandomRange _rotation;
  RandomRange _spin;
  RandomRange _flutter;
  Vec2 _gravity;
  float _drag = 0;

  std::vector<Sprite> _sprites;
  std::vector<Color> _colors{Color()};
  std::vector<float> _sizeOverLife{1};
  std::vector<float> _alphaOverLife{1};
  std::vector<Color> _colorOverLife{Color()};
  bool _worldSpace = false;
  bool _additive = false;

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _owesWarmUp = false;
  bool _owesBurst = false;
  // Within the cycle; below 0 during the delay.
  float _time = 0;
  float _owedParticles = 0;
};

}  // namespace Engine
