#include "playtest/monkey.h"

#include <algorithm>

namespace Playtest {
namespace {

constexpr int kSecondFinger = 1;

bool TakesPointer(const SceneObject& object) {
  return object.FindComponent<ClickHandler>() || object.FindComponent<DragHandler>() ||
         object.FindComponent<DropHandler>() || object.FindComponent<PressHandler>();
}

}  // namespace

void Monkey::Play(float seconds, const std::function<bool()>& goOn) {
  _goOn = &goOn;
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end && goOn();) {
    DoSomething();
  }
  _goOn = nullptr;
}

void Monkey::DoSomething() {
  const int roll = _random.Range(0, 100);
  if (roll < 30) {
    _player.Tap(PointToPress());
  } else if (roll < 40) {
    const Vec2 point = PointToPress();
    for (int taps = _random.Range(2, 5); taps > 0 && GoesOn() && !IsAvoided(point); --taps) {
      _player.Tap(point);
    }
  } else if (roll < 85) {
    Scribble();
  } else {
    _player.Wait(_random.Range(0.0f, 0.8f));
  }
}

void Monkey::Scribble() {
  _player.Press(PointToPress());
  for (int strokes = _random.Range(1, 4); strokes > 0 && GoesOn(); --strokes) {
    const Vec2 nearby = _player.Finger() + _random.InsideUnitCircle() * 2.0f;
    const Vec2 to = _random.Range(0, 3) == 0 ? nearby : AnyPoint();
    _player.MoveTo(to, _random.Range(0.0f, 0.4f));
    if (_random.Range(0, 5) == 0) _player.Wait(_random.Range(0.0f, 1.0f));
  }

  switch (_random.Range(0, 12)) {
    case 0:
      return _player.Cancel();
    case 1:
      _player.Game().SetPaused(true);
      _player.Game().SetPaused(false);
      // The first frame after a pause is a long one.
      return _player.Game().Step(Time::kMaxDeltaTime);
    case 2:
      TouchWithSecondFinger();
      [[fallthrough]];
    default:
      _player.Release();
  }
}

void Monkey::TouchWithSecondFinger() {
  _player.Wait(_random.Range(0.0f, 0.5f));
  if (!GoesOn()) return;
  const Vec2 point = WorldToScreen(PointToPress());
  _player.Game().Send({InputEvent::Kind::Press, point, kSecondFinger});
  _player.Wait(_random.Range(0.05f, 0.3f));
  _player.Game().Send({InputEvent::Kind::Release, point, kSecondFinger});
  _player.Wait();
}

// Mostly on something that reacts, as a child's finger is.
Vec2 Monkey::AnyPoint() {
  const Rect view = VisibleWorld();
  std::vector<Rect> areas;
  if (_random.Range(0, 4) > 0) {
    World::Get().Visit([&](SceneObject& object) {
      if (!object.IsActiveInHierarchy() || !object.HasRect() || !TakesPointer(object)) return;
      const Rect area = object.rect().WorldBounds().Grown(Vec2(0.1f)).Intersection(view);
      if (!area.IsEmpty()) areas.push_back(area);
    });
  }
  const Rect area = areas.empty() ? view : _random.Pick(areas);
  return area.At({_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)});
}

// The next screen may come in the middle of a gesture, and it is not the monkey's to touch.
bool Monkey::GoesOn() const { return !_goOn || (*_goOn)(); }

Vec2 Monkey::PointToPress() {
  for (;;) {
    if (const Vec2 point = AnyPoint(); !IsAvoided(point)) return point;
  }
}

// Also while it is covered: the cover may go before the press arrives.
bool Monkey::IsAvoided(Vec2 point) const {
  return std::ranges::any_of(FindActiveComponents<Graphic>(), [&](const Ref<Graphic>& graphic) {
    if (!graphic->IsHit(point)) return false;
    for (Ref<SceneObject> above = graphic->object(); above; above = above->Parent()) {
      if (std::ranges::count(_avoided, above->Name()) > 0) return true;
    }
    return false;
  });
}

}  // namespace Playtest
