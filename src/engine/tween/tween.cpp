/*
 * Keeps the list of playing timelines and gives `Tween` and `Sequence` handles their effect on it.
 * Making a tween enters its timeline in the list, and `Tweens::Update` advances the entries and
 * then removes those that are over. Handles hold weak pointers, so they go quiet once the timeline
 * is freed. Adding a tween to a sequence hands it over: the sequence shares its ownership, and the
 * next update takes it off the list.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

// In the order of their making, so that of two tweens on one value the later wins.
struct Playing {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

std::shared_ptr<Timeline> Play(Owner owner, float seconds) {
  const auto timeline = std::make_shared<Timeline>();
  timeline->owner = owner;
  // A negative length becomes 0, and such a timeline finishes the first time it plays.
  timeline->length = std::max(seconds, 0.0f);
  return PerRun<Playing>().timelines.emplace_back(timeline);
}

void Nest(Timeline& sequence, double start, const std::shared_ptr<Timeline>& step) {
  // `kForever` is -1, so the total length of an endless step would come out wrong and nothing
  // could follow it.
  if (step->loops == kForever) throw std::logic_error("An endless tween cannot be a step");
  step->nested = true;
  sequence.steps.push_back({start, step});
  // The larger value wins, so a short joined step does not cut a longer one: 2 seconds joined by 3
  // make 3. The length is taken now, so the delay and loops of a step have to be set before it is
  // added.
  sequence.length = std::max(sequence.length, start + step->TotalLength());
}

bool Aims(const Timeline& timeline, const Object& target) {
  const auto* object = dynamic_cast<const SceneObject*>(&target);
  return !timeline.nested && (timeline.target == Owner(&target) ||
                              (object && timeline.target == Owner(&object->transform())));
}

}  // namespace

template <class Change>
Tween Tween::With(const Change& change) const {
  // The lock keeps the timeline alive during the change. Without a timeline, `change` is not
  // called at all.
  if (const auto timeline = _timeline.lock()) change(*timeline);
  return *this;
}

Tween Tween::Start(Owner target, float seconds, std::function<Apply()> begin) {
  // The target is the owner as well. `SetTarget` later replaces only the target, so the tween
  // still ends with its first owner.
  const auto timeline = Play(target, seconds);
  timeline->target = target;
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween Tween::SetEase(Ease ease) const {
  return With([=](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([=](Timeline& timeline) {
    // Yoyo reverses only the progress handed to an applied value, while steps always play forward.
    // A timeline without `begin` has no such value.
    if (type == LoopType::Yoyo && !timeline.begin) {
      throw std::logic_error("A sequence cannot play backwards; append the way back");
    }
    // Any negative count means endless, and 0 is raised to 1.
    timeline.loops = count < 0 ? kForever : std::max(count, 1);
    timeline.loopType = type;
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With([=](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::SetRealTime(bool realTime) const {
  return With([=](Timeline& timeline) { timeline.realTime = realTime; });
}

Tween Tween::SetTarget(Owner target) const {
  return With([=](Timeline& timeline) { timeline.target = target; });
}

Tween Tween::OnStart(Owner owner, Callback callback) const {
  return With([&](Timeline& timeline) { timeline.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(Owner owner, Callback callback) const {
  return With([&](Timeline& timeline) { timeline.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
  return With([&](Timeline& timeline) { timeline.onComplete = {owner, std::move(callback)}; });
}

bool Tween::IsActive() const {
  const auto timeline = _timeline.lock();
  return timeline && !timeline->IsOver();
}

void Tween::Pause() const {
  With([](Timeline& timeline) { timeline.paused = true; });
}

void Tween::Kill() const {
  // Only marks the timeline; the update removes it later. This lets callbacks kill tweens while
  // the list is being walked.
  With([](Timeline& timeline) { timeline.killed = true; });
}

// Starts with length 0 and grows with each step. An empty sequence is over at its first advance,
// so the steps belong right after its making.
Sequence::Sequence(Owner owner) : Tween(Play(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // The new step starts at the present end, behind the longest step so far, and later joins share
  // that start.
  With([](Timeline& sequence) { sequence.lastAppendedAt = sequence.length; });
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto step = tween._timeline.lock()) {
    With([&](Timeline& sequence) { Nest(sequence, sequence.lastAppendedAt, step); });
  }
  return *this;
}

// As a step, the wait follows the clock of its sequence: the real-time setting that `Delay` makes
// is read only for timelines that the update itself advances.
Sequence Sequence::Wait(float seconds) const { return Append(Delay(nullptr, seconds, nullptr)); }

Sequence Sequence::Call(Callback callback) const {
  return Append(Delay(nullptr, 0, std::move(callback)));
}

Tween Delay(Owner owner, float seconds, Callback callback) {
  return Tween::Start(owner, seconds, nullptr)
      .SetTarget(nullptr)
      .SetRealTime()
      .OnComplete(owner, std::move(callback));
}

void Tweens::Kill(const Object& target) {
  for (const auto& timeline : PerRun<Playing>().timelines) {
    if (Aims(*timeline, target)) timeline->killed = true;
  }
}

void Tweens::KillAll() {
  for (const auto& timeline : PerRun<Playing>().timelines) timeline->killed = true;
}

// Paused tweens and those that have yet to start count as well.
bool Tweens::IsTweening(const Object& target) {
  return std::ranges::any_of(PerRun<Playing>().timelines, [&](const auto& timeline) {
    return !timeline->IsOver() && Aims(*timeline, target);
  });
}

void Tweens::Reserve(int count) { PerRun<Playing>().timelines.reserve(count); }

void Tweens::Update() {
  auto& timelines = PerRun<Playing>().timelines;
  // Tweens that callbacks start now first run in the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    // Refers to the timeline and not to its place in the list, which may move when a callback
    // starts a tween.
    Timeline& timeline = *timelines[i];
    if (timeline.nested || timeline.paused) continue;
    const float seconds = timeline.realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    try {
      // While game time stands still, nothing in it advances, and new tweens do not start either.
      if (seconds > 0) timeline.Advance(seconds);
    } catch (...) {
      LogCurrentException(nullptr);
      // Otherwise the same exception could come back every frame.
      timeline.killed = true;
    }
  }
  std::erase_if(timelines, [](const auto& each) { return each->nested || each->IsOver(); });
}

}  // namespace Engine
