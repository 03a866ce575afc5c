/*
 * Runs the countdown to the spider's visit and the visit itself. A delayed call repeats the count
 * step until it reaches 0, and CallSpider then drops the body, lets it hop and sway, and
 * ResetSpider hides it and starts the count anew. The controller holds the catching and spider
 * flags that both sides check, so a visit does not begin during a catch.
 */
#include "levels/level2/spider.h"

#include <cmath>

#include "levels/level2/level2_controller.h"

namespace Level2 {
namespace {

constexpr int kStartCount = 20;
// Below this the controller's additions and a catch's ticks add time.
constexpr int kTopUpBelow = 15;
constexpr int kTopUp = 10;
constexpr int kTopUpWhileCatching = 5;
constexpr float kTickSeconds = 1;

constexpr float kDropY = -900;
constexpr float kDropSeconds = 1;
constexpr float kSendAwayAfter = 0.5f;
constexpr float kHopSeconds = 0.6f;
constexpr float kSwayAngle = 8;
constexpr float kClimbSeconds = 0.5f;
constexpr float kBackAfter = 0.5f;

}  // namespace

void Spider::Start() {
  _coweb = object().Child(0);
  _spider = object().Child(1);
  _spiderAnimation = _spider->GetComponent<ClipAnimation>();
  _coweb->Hide();
  _spider->Hide();
  _countDown = kStartCount;
  _countDownTime = kStartCount;
  CountDownTimeSpider();
}

// No further step is planned once the object is inactive or the count is at 0. A new call, such as
// those from AddMoreTime and ResetSpider, is then needed to go on.
void Spider::CountDownTimeSpider() {
  if (!object().IsActiveInHierarchy()) return;
  if (_countDownTime <= 0) return CallSpider();
  if (Level2_Controller::Ins->IsCatching()) {
    if (_countDownTime <= kTopUpBelow) _countDownTime += kTopUpWhileCatching;
  } else {
    _countDownTime -= 1;
  }
  Delay(this, kTickSeconds, [this] { CountDownTimeSpider(); });
}

// A count of 12 becomes 22, while 16 gets nothing. During a catch the step that follows may add 5
// more: 4 becomes 14 and then 19.
void Spider::AddMoreTime() {
  if (_countDownTime <= kTopUpBelow) _countDownTime += kTopUp;
  CountDownTimeSpider();
}

void Spider::ResetCountDownTimeSpider() {
  _countDownTime = _countDown;
  CountDownTimeSpider();
}

bool Spider::IsOut() const {
  return object().IsActiveInHierarchy() && Level2_Controller::Ins->IsSpiderCame();
}

void Spider::CallSpider() {
  const Ref<Level2_Controller> controller = Level2_Controller::Ins;
  if (!object().IsActiveInHierarchy() || controller->IsCatching() || _countDownTime > 0 ||
      controller->IsSpiderCame()) {
    return;
  }
  // Raised before any movement, since it bars a second visit and IsOut, on which the thread and
  // ResetSpider depend, reads it.
  controller->SetIsSpiderCame(true);
  _coweb->Show();
  _spider->Show();
  _spiderDefaultPos = {0, -850};
  const Vec2 rest = _spiderDefaultPos;
  AnchorMoveY(_spider, kDropY, kDropSeconds)
      .OnStart(this,
               [this] {
                 // The controller hears of the visit halfway through the drop of one second.
                 Delay(this, kSendAwayAfter,
                       [this] { Level2_Controller::Ins->OnSpiderGoDown(&object()); });
               })
      .OnComplete(this, [this, rest] {
        _spiderAnimation->Play();
        Sequence(this)
            .Append(AnchorJump(_spider, {-100, rest.y - 20}, 100, 1, kHopSeconds))
            .Append(AnchorJump(_spider, {80, rest.y}, 80, 1, kHopSeconds))
            .Call([this] {
              if (_spiderAnimation->IsPlaying()) _spiderAnimation->Stop();
              SpiderRotationIdle();
            });
      });
}

void Spider::SpiderRotationIdle() {
  if (!IsOut()) return ResetSpider();
  const auto swing = [this](float degrees, float seconds) {
    return Rotate(this, {0, 0, degrees}, seconds);
  };
  // Turns the hanging point, not the body, so thread and body swing together. Sway and climb take
  // 4 s in all.
  Sequence(this)
      .Append(swing(-kSwayAngle, 1))
      .Append(swing(kSwayAngle, 1))
      .Append(swing(-kSwayAngle, 1))
      .Append(swing(0, 0.5f))
      .Append(AnchorMoveY(_spider, 0, kClimbSeconds))
      .Call([this] { ResetSpider(); });
}

void Spider::ResetSpider() {
  if (!IsOut()) return;
  _coweb->Hide();
  _spider->Hide();
  // Both are stopped before the pose is reset, or a running sway or hop would move them again.
  Tweens::Kill(transform());
  Tweens::Kill(_spider->transform());
  _spider->rect().SetAnchoredPosition({0, 0});
  transform().SetLocalEulerAngles({0, 0, 0});
  Level2_Controller::Ins->SetIsSpiderCame(false);
  Delay(this, kBackAfter, [this] {
    // Refilled before the step, which at 0 would call the spider straight back.
    _countDownTime = _countDown;
    CountDownTimeSpider();
    Level2_Controller::Ins->OnSpiderGoBack(&object());
  });
}

void Spider::CowebFollowSpider() {
  if (!IsOut()) return;
  const Vec3 along = _spider->transform().Position() - _coweb->transform().Position();
  // A body straight below gives -90 degrees, so adding 90 leaves the thread unturned.
  const float degrees = glm::degrees(std::atan2(along.y, along.x)) + 90;
  _coweb->transform().SetEulerAngles({0, 0, degrees});
  RectTransform& thread = _coweb->rect();
  // The thread reaches from the hanging point to the body: at (80, -850) it is about 854 long.
  thread.SetSizeDelta({thread.SizeDelta().x, glm::length(_spider->rect().AnchoredPosition())});
}

}  // namespace Level2
