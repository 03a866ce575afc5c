/*
 * Emits, moves and draws short-lived sprites. Begin only sets up what is owed: a burst, a warm-up
 * and a first particle. LateUpdate pays it through Advance, which ages and moves the living,
 * removes the expired and then lets Emit add new ones. Particles live in the emitter's own
 * coordinates and remember the frame they were born in, so Draw can either leave them where they
 * were or carry them along with the emitter.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr int kMaxParticles = 1000;
constexpr float kWarmUpStep = 0.05f;
constexpr float kFullTurn = 360;

struct Looks {
  RandomGenerator random;
};

RandomGenerator& Dice() { return PerRun<Looks>().random; }

Vec2 Heading(float degrees) { return Affine::From({}, degrees).x; }

}  // namespace

RandomRange RandomRange::FromData(const DataNode& node) {
  // A single number serves as both ends, so 3 gives the fixed range 3 to 3.
  const Vec2 ends = node.IsScalar() ? Vec2(node.AsFloat()) : node.AsVec2();
  return {ends.x, ends.y};
}

float RandomRange::Draw() const { return Dice().Range(min, max); }

void ParticleSystem::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("playOnAwake", _playOnAwake);
  fields.Optional("loop", _loop);
  fields.Optional("prewarm", _prewarm);
  fields.Optional("delay", _delay);
  fields.Optional("duration", _duration);
  fields.Optional("rate", _rate);
  fields.Optional("burst", _burst);
  fields.Optional("box", _box);
  fields.Optional("radius", _radius);
  fields.Optional("direction", _direction);
  fields.Optional("spread", _spread);
  fields.Optional("outwards", _outwards);
  fields.Optional("life", _life);
  fields.Optional("speed", _speed);
  fields.Optional("size", _size);
  fields.Optional("rotation", _rotation);
  fields.Optional("spin", _spin);
  fields.Optional("flutter", _flutter);
  fields.Optional("gravity", _gravity);
  fields.Optional("drag", _drag);
  fields.Required("sprites", _sprites);
  fields.Optional("colors", _colors);
  fields.Optional("sizeOverLife", _sizeOverLife);
  fields.Optional("alphaOverLife", _alphaOverLife);
  fields.Optional("colorOverLife", _colorOverLife);
  fields.Optional("worldSpace", _worldSpace);
  fields.Optional("additive", _additive);
  fields.Action("Play", [this] { Play(); });
  fields.Action("Stop", [this] { Stop(); });
}

void ParticleSystem::OnFieldsBound() {
  if (_sprites.empty() || _colors.empty() || _sizeOverLife.empty() || _alphaOverLife.empty() ||
      _colorOverLife.empty()) {
    throw std::invalid_argument("expected at least one value in every list");
  }
  // Draw divides by the life. Both ends are checked because data may give them in either order.
  if (_duration <= 0 || std::min(_life.min, _life.max) <= 0) {
    throw std::invalid_argument("expected a duration and a life above 0");
  }
}

void ParticleSystem::Play() {
  for (const auto& system : object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : object().GetComponentsInChildren<ParticleSystem>()) {
    system->_emitting = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : object().GetComponentsInChildren<ParticleSystem>()) {
    system->_particles.clear();
  }
}

void ParticleSystem::OnEnable() {
  // Begins this system alone, unlike Play, as each child has its own setting.
  if (_playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  _emitting = false;
  _particles.clear();
}

// Nothing comes out before the late update, so the object can still be placed after `Play`.
void ParticleSystem::Begin() {
  // A loop that is already emitting carries on undisturbed, whereas a single run starts over and
  // keeps its living particles.
  if (!IsActiveAndEnabled() || (_loop && _emitting)) return;
  _emitting = _owesBurst = true;
  _owesWarmUp = _prewarm && _particles.empty();
  // The delay is negative time: with 0.5, Emit holds back until `_time` has climbed from -0.5 to
  // 0.
  _time = -_delay;
  // Starting at 1 brings the first particle out at once and not after a full interval.
  _owedParticles = _rate > 0 ? 1 : 0;
}

void ParticleSystem::LateUpdate() {
  if (std::exchange(_owesWarmUp, false)) {
    // Simulates one longest life in advance: a life of 2 takes 40 steps of 0.05. Small steps
    // spread the births over that time.
    const auto steps = static_cast<int>(_life.max / kWarmUpStep);
    for (int step = 0; step < steps; ++step) Advance(kWarmUpStep);
  }
  Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
  // Exponential decay makes the loss to drag independent of the frame rate: the factors of two
  // half steps multiply to that of a whole one.
  const float keptSpeed = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + particle.gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes after the moving, so newcomers are first drawn at age 0 and at their birthplace.
  if (_emitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  // The fraction carries over between frames. At a rate of 30 and steps of 0.02 each adds 0.6: the
  // initial 1 becomes 1.6, one particle leaves and 0.6 remains; the next step makes 1.2, and
  // another leaves.
  _owedParticles += _rate * seconds;
  if (std::exchange(_owesBurst, false)) _owedParticles += static_cast<float>(_burst);
  for (; _owedParticles >= 1; --_owedParticles) {
    // At the limit the debt is still counted down, so surplus particles are lost and do not burst
    // out later.
    if (ParticleCount() < kMaxParticles) _particles.push_back(NewParticle());
  }
  if (_time >= _duration) {
    // Subtracting keeps the overshoot, so loops do not drift: 2.01 with a duration of 2 goes on
    // from 0.01. A loop owes its burst again, a single run ends here.
    _time -= _duration;
    _emitting = _owesBurst = _loop;
  }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  RandomGenerator& dice = Dice();
  Particle particle;
  particle.birthplace = transform().ToWorld();
  particle.position = dice.InsideUnitCircle() * _radius;
  // Added to the disc above, so a box and a radius together give a box with a rounded, blurred
  // edge.
  particle.position += _box * Vec2{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)};

  const float scatter = dice.Range(-_spread / 2, _spread / 2);
  // A particle exactly at the centre has no outward direction, and normalizing a zero vector would
  // divide by zero, so it takes the heading instead.
  const bool fliesOut = _outwards && particle.position != Vec2();
  particle.velocity = fliesOut ? glm::normalize(particle.position) : Heading(_direction + scatter);
  particle.velocity *= _speed.Draw();

  // Gravity keeps its direction in the world, however the emitter is turned or mirrored.
  if (const float area = glm::abs(particle.birthplace.Determinant()); area > 0) {
    // The inverse undoes turn, mirroring and scale, and the root of the area puts the average
    // scale back. At a uniform scale of 2 the area is 4 and a gravity of 10 stays 10 in local
    // units, so the fall grows with the effect. A frame of zero area has no inverse and is
    // skipped.
    particle.gravity = particle.birthplace.Inverse().Direction(_gravity * glm::sqrt(area));
  }

  particle.life = _life.Draw();
  particle.angle = _rotation.Draw();
  particle.spin = _spin.Draw();
  particle.flutter = _flutter.Draw();
  particle.color = dice.Pick(_colors);
  particle.sprite = dice.Range(0, static_cast<int>(_sprites.size()));
  particle.size = _sprites[particle.sprite]->size;
  // Sets the width and keeps the proportions: a 2 by 1 sprite drawn at 3 is multiplied by 1.5 and
  // becomes 3 by 1.5.
  if (_size) particle.size *= _size->Draw() / particle.size.x;
  return particle;
}

void ParticleSystem::Draw(Painter& painter) {
  const Affine emitter = painter.ToWorld();
  painter.SetAdditive(_additive);
  for (const Particle& particle : _particles) {
    // Stays below 1, because Advance has removed every particle whose age reached its life.
    const float t = particle.age / particle.life;
    Vec2 scale(SampleCurve(_sizeOverLife, t));
    // Flutter counts turns per second about the horizontal axis, faked by squeezing the height: at
    // 0.5 and age 1 the cosine is -1 and the sprite is upside down.
    scale.y *= glm::cos(glm::radians(kFullTurn * particle.flutter * particle.age));
    Color color = particle.color * SampleCurve(_colorOverLife, t);
    color.a *= SampleCurve(_alphaOverLife, t);

    // The frame of birth stays put when the emitter moves on; the current one takes its particles
    // with it.
    const Affine& frame = _worldSpace ? particle.birthplace : emitter;
    painter.SetTransform(frame * Affine::From(particle.position, particle.angle, scale));
    painter.Draw(_sprites[particle.sprite], Rect::Around({}, particle.size), color);
  }
}

}  // namespace Engine
