#include "playtest/monkey.h"

#include <algorithm>

namespace Playtest {
namespace {

constexpr int kSecondFinger = 1;
// Out of a thousand things the monkey does, how many are taps on the object it taps only now and
// then.
constexpr int kRareShare = 5;
constexpr int kRareShareWhileChanging = 40;
constexpr float kLongestHold = 3.5f;
// Screen pixels around an avoided object that are avoided too.
constexpr float kPixelsBeside = 4;

bool TakesPointer(const SceneObject& object) {
  return object.FindComponent<ClickHandler>() || object.FindComponent<DragHandler>() ||
         object.FindComponent<DropHandler>() || object.FindComponent<PressHandler>();
}

// While the loading curtain is up, one screen is making way for the next.
bool IsScreenChanging() {
  const Ref<SceneObject> curtain = SceneObject::Find("LoadingCurtain");
  return curtain && curtain->Child(0)->IsActiveInHierarchy();
}

}  // namespace

void Monkey::TapNowAndThen(std::string objectName) {
  Avoid(objectName);
  _rareObject = std::move(objectName);
}

void Monkey::Play(float seconds, const std::function<bool()>& goOn) {
  _goOn = &goOn;
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end && goOn();) {
    DoSomething();
  }
  _goOn = nullptr;
}

void Monkey::DoSomething() {
  if (_random.Range(0, 1000) < (IsScreenChanging() ? kRareShareWhileChanging : kRareShare)) {
    return TapRareObject();
  }
  const int roll = _random.Range(0, 100);
  if (roll < 30) {
    _player.Tap(PointToPress());
  } else if (roll < 40) {
    const Vec2 point = PointToPress();
    for (int taps = _random.Range(2, 5); taps > 0 && GoesOn() && !IsAvoided(point); --taps) {
      _player.Tap(point);
    }
  } else if (roll < 80) {
    Scribble();
  } else if (roll < 88) {
    HoldStill();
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
      return PutAway();
    case 2:
      if (HasSecondFinger()) TouchWithSecondFinger();
      [[fallthrough]];
    default:
      _player.Release();
  }
}

// A hand resting on the glass, sometimes for seconds.
void Monkey::HoldStill() {
  _player.Press(PointToPress());
  constexpr float kLook = 0.25f;
  for (float held = 0, hold = _random.Range(0.2f, kLongestHold); held < hold && GoesOn();
       held += kLook) {
    _player.Wait(kLook);
  }
  if (HasSecondFinger() && _random.Range(0, 3) == 0) TouchWithSecondFinger();
  _player.Release();
}

// Lands, sometimes wanders, and lifts, while the first finger is down.
void Monkey::TouchWithSecondFinger() {
  _player.Wait(_random.Range(0.0f, 0.5f));
  if (!GoesOn()) return;
  std::optional<Vec2> point;
  if (_random.Range(0, 10) == 0) point = RarePoint();
  const bool isRare = point.has_value();
  if (!point) point = PointToPress();
  if (isRare) NoteRareTap(*point);
  _player.Game().Send({InputEvent::Kind::Press, WorldToScreen(*point), kSecondFinger});
  for (int moves = isRare ? 0 : _random.Range(0, 3); moves > 0 && GoesOn(); --moves) {
    const Vec2 to = _random.Range(0, 2) == 0 ? *point + _random.InsideUnitCircle() : AnyPoint();
    const int frames = _random.Range(1, 15);
    for (int frame = 1; frame <= frames; ++frame) {
      const Vec2 at = Lerp(*point, to, static_cast<float>(frame) / static_cast<float>(frames));
      _player.Game().Send({InputEvent::Kind::Move, WorldToScreen(at), kSecondFinger});
      _player.Wait();
    }
    point = to;
  }
  _player.Wait(_random.Range(0.05f, 0.3f));
  _player.Game().Send({InputEvent::Kind::Release, WorldToScreen(*point), kSecondFinger});
  _player.Wait();
}

// In a window the game is put away as the window system does it, by taking the focus.
void Monkey::PutAway() {
  if (_player.Game().IsInWindow()) return _player.Cancel();
  _player.Game().SetPaused(true);
  _player.Game().SetPaused(false);
  // The first frame after a pause is a long one.
  _player.Game().Step(Time::kMaxDeltaTime);
}

// Once, or in a burst; also while something covers it, as when a screen is changing.
void Monkey::TapRareObject() {
  const auto point = RarePoint();
  if (!point) return;
  for (int taps = _random.Range(0, 3) == 0 ? _random.Range(2, 6) : 1; taps > 0 && GoesOn();
       --taps) {
    NoteRareTap(*point);
    _player.Tap(*point);
  }
}

std::optional<Vec2> Monkey::RarePoint() {
  const Ref<SceneObject> object = _rareObject.empty() ? nullptr : SceneObject::Find(_rareObject);
  if (!object || !object->HasRect()) return std::nullopt;
  const Rect area = object->rect().WorldBounds().Intersection(VisibleWorld());
  if (area.IsEmpty()) return std::nullopt;
  return area.At({_random.Range(0.2f, 0.8f), _random.Range(0.2f, 0.8f)});
}

// Also while it is covered: the cover may go before the press arrives, as a loading curtain does or
// a second finger that waits for the first.
void Monkey::NoteRareTap(Vec2 point) {
  const Ref<SceneObject> object = SceneObject::Find(_rareObject);
  if (!object) return;
  const auto graphics = object->GetComponentsInChildren<Graphic>();
  if (std::ranges::any_of(graphics,
                          [point](const auto& graphic) { return graphic->IsHit(point); })) {
    _lastRareTapAt = Time::UnscaledNow();
  }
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

// Also while it is covered: the cover may go before the press arrives. Also just beside it: a
// window's pointer lands on whole pixels.
bool Monkey::IsAvoided(Vec2 point) const {
  const Vec2 screen = WorldToScreen(point);
  std::vector<Vec2> near{point};
  for (const Vec2& step : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    near.emplace_back(ScreenToWorld(screen + step * kPixelsBeside));
  }
  return std::ranges::any_of(FindActiveComponents<Graphic>(), [&](const Ref<Graphic>& graphic) {
    if (std::ranges::none_of(near, [&](Vec2 at) { return graphic->IsHit(at); })) return false;
    for (Ref<SceneObject> above = graphic->object(); above; above = above->Parent()) {
      if (std::ranges::count(_avoided, above->Name()) > 0) return true;
    }
    return false;
  });
}

}  // namespace Playtest
