/*
 * Drives the rope step of the first tent, from the pull on the handle to the raised tent. Hang
 * forwards pointer events to FirstTentController, whose events reach Step0Controller; Rope merely
 * watches the handle and stretches to match. On release the handle springs back, and the height it
 * was let go at decides between another try and the raising. The raising is a delayed loop in
 * which ChangeTentStatus and ShowTentStatus call each other, one picture at a time, until the
 * sprites run out.
 */
#include "levels/level5/first_tent/rope_step.h"

#include "levels/level5/first_tent/first_tent_controller.h"
#include "shell/audio/audio_manager.h"
#include "toolkit/common/master.h"

namespace Level5::FirstTent::Step0 {

namespace {

namespace Master = ORU::Common::Master;

constexpr float kDipBy = 0.5f;
constexpr float kOvershootBy = 0.2f;
constexpr float kDipSeconds = 0.3f;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kRetryDelay = 1;
constexpr float kPictureDelay = 0.5f;
constexpr float kSparkleSeconds = 3;
constexpr float kHandOverDelay = 1;

// The tent part's and the handle's heights for each picture.
struct Pose {
  float tentPartY;
  float handleY;
};
constexpr Pose kPoses[] = {{40, 145}, {243, 190}, {412, 160}, {412, 140}};
constexpr int kRaisedPicture = 3;

// A picture past the table gets the first pose, so extra sprites do not read out of bounds.
Pose PoseOf(int picture) { return picture < std::ssize(kPoses) ? kPoses[picture] : kPoses[0]; }

void SetAnchoredY(SceneObject& object, float y) {
  object.rect().SetAnchoredPosition({object.rect().AnchoredPosition().x, y});
}

}  // namespace

void Step0Controller::Describe(Fields& fields) {
  fields.Required("_tentPart", _tentPart);
  fields.Required("_tent", _tent);
  fields.Required("_hang", _hang);
  fields.Required("_tentStatusSprite", _tentStatusSprite);
  fields.Required("_turtorial", _turtorial);
  fields.Required("_itemSparkleVFX", _itemSparkleVFX);
}

void Step0Controller::Start() {
  FirstTentController& sequencer = *FirstTentController::Ins;
  sequencer.onDragHang.Add(this, &Step0Controller::OnDragHang);
  sequencer.onPointerUpHang.Add(this, &Step0Controller::OnPointerUpHang);
  _allowDrag = true;
  // Must be taken before the first drag, as it serves both as the lower limit of the pull and as
  // the place the spring returns to.
  _hangDefaultPos = _hang->transform().Position();
  _itemSparkleVFX->transform().SetPosition(_tent->transform().Position());
}

// Drag events read the pointer stored here, so the handle follows the position of the latest
// Update.
void Step0Controller::Update() { curScreenPoint = {Input::PointerPosition(), screenPoint.z}; }

void Step0Controller::OnDragHang(const PointerEvent&) {
  if (!_hang || !_hang->IsActiveInHierarchy() || !_allowDrag) return;
  Transform& handle = _hang->transform();
  screenPoint = {WorldToScreen(Vec2(handle.Position())), screenPoint.z};
  const Vec3 p = ScreenToWorld(Vec2(curScreenPoint));
  // The handle only goes up and down, and never below its rest.
  if (p.y >= _hangDefaultPos.y) handle.SetPosition({handle.Position().x, p.y, handle.Position().z});
}

void Step0Controller::OnPointerUpHang(const PointerEvent&) {
  if (!_allowDrag) return;
  // Read before the spring moves the handle, otherwise each pull would be judged at its rest
  // height.
  const float releasedAt = _hang->rect().AnchoredPosition().y;
  _allowDrag = false;
  const float restY = _hangDefaultPos.y;
  Sequence(this)
      .Append(MoveY(_hang, restY - kDipBy, kDipSeconds))
      .Append(MoveY(_hang, restY + kOvershootBy, kOvershootSeconds))
      .Append(MoveY(_hang, restY, kSettleSeconds))
      .Call([this, releasedAt] {
        if (!_hang) return;
        if (releasedAt < kPullHeight) {
          // A pull released at 499 fails and dragging returns after 1 s; one at 500 succeeds, and
          // _allowDrag then stays false so the rope cannot be pulled again.
          Delay(this, kRetryDelay, [this] { _allowDrag = true; });
          return;
        }
        _turtorial->StopTurtorial();
        ChangeTentStatus(0);
        AudioManager::PlayLV5_FirstTent();
      });
}

void Step0Controller::ChangeTentStatus(int i) {
  if (!_tent || !_tent->IsActiveInHierarchy()) return;
  if (i >= std::ssize(_tentStatusSprite)) return;
  // With four sprites the pictures change at 0.5, 1, 1.5 and 2 s after the spring ends.
  Delay(this, kPictureDelay, [this, i] { ShowTentStatus(i); });
}

void Step0Controller::ShowTentStatus(int i) {
  const Pose pose = PoseOf(i);
  SetAnchoredY(*_tentPart, pose.tentPartY);
  SetAnchoredY(*_hang, pose.handleY);
  _tent->GetComponent<Image>()->SetSprite(_tentStatusSprite[i]);
  // Only this picture leads on to the pegs: 3 s of sparkle, then 1 s more. A sprite list shorter
  // than four never gets here.
  if (i == kRaisedPicture) {
    _itemSparkleVFX->Play();
    Delay(this, kSparkleSeconds, [this] {
      _itemSparkleVFX->Stop();
      Delay(this, kHandOverDelay, [] { FirstTentController::Ins->OnChangeToStepTwo(); });
    });
  }
  ChangeTentStatus(i + 1);
}

void Hang::Start() {
  eventTrigger = GetComponent<EventTrigger>();
  Master::AddEventTriggerListener(
      eventTrigger, EventTriggerType::Drag, this,
      [](const PointerEvent& eventData) { FirstTentController::Ins->OnDragHang(eventData); });
  Master::AddEventTriggerListener(
      eventTrigger, EventTriggerType::PointerUp, this,
      [](const PointerEvent& eventData) { FirstTentController::Ins->OnPointerUpHang(eventData); });
}

void Rope::Start() {
  _hangDefaultPosY = _hang->rect().AnchoredPosition().y;
  _rectTransform = rect().SizeDelta();
}

void Rope::Update() {
  if (!_hang || !_hang->IsActiveInHierarchy()) return;
  // Measured from the starting height and added to the starting size, so nothing builds up over
  // frames. A handle risen from 145 to 445 makes a rope of 200 exactly 500 long.
  const float stretch = _hang->rect().AnchoredPosition().y - _hangDefaultPosY;
  rect().SetSizeDelta({rect().SizeDelta().x, _rectTransform.y + stretch});
}

}  // namespace Level5::FirstTent::Step0
