/*
 * Runs the step in which the third tent's two hooks are dragged onto their nails, the right side
 * first. Step2Controller shows a side and zooms the panel towards it. Hang and Nail turn pointer
 * input into ThirdTentController events, which reach the TentSide that is currently allowed to
 * drag. A hook dropped on the nail settles there and Hung moves the step on; one let go elsewhere
 * bounces home. The drop has to be raised before the end of the same drag, because the drop clears
 * _allowDrag to hold the bounce back.
 */
#include "levels/level5/third_tent/hook_step.h"

#include <cmath>

#include "levels/level5/level5_controller.h"
#include "levels/level5/pointer_follow.h"
#include "levels/level5/third_tent/third_tent_controller.h"
#include "shell/audio/audio_manager.h"
#include "toolkit/common/master.h"

namespace Level5::ThirdTent::Step2 {

namespace {

namespace Master = ORU::Common::Master;

constexpr int kThirdTent = 2;
constexpr float kZoomDelay = 0.6f;
constexpr float kZoomSeconds = 0.2f;
constexpr float kZoom = 1.4f;
constexpr float kRightSideX = -200;
constexpr float kLeftSideX = 1000;
constexpr float kSettleSeconds = 0.2f;
constexpr float kBuildDelay = 0.8f;
constexpr float kDipBy = 0.5f;
constexpr float kRiseBy = 0.2f;
constexpr float kDipSeconds = 0.2f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kSettleHomeSeconds = 0.1f;
// The hook goes under the container's last two children, the nail's front among them.
constexpr int kDrawnOverBy = 3;

}  // namespace

void Step2Controller::Describe(Fields& fields) {
  fields.Required("_thirdTentPanel", _thirdTentPanel);
  fields.Required("_dome", _dome);
  fields.Required("_rightSide", _rightSide);
  fields.Required("_leftSide", _leftSide);
}

void Step2Controller::Awake() {
  if (!TakeSlot(Ins)) return;
  _leftSide->Hide();
  _rightSide->Hide();
}

void Step2Controller::Start() {
  // A controller that did not get the slot in Awake must not subscribe either, or each change of
  // side would be handled twice.
  if (Ins.Get() != this) return;
  _tentIndex = kThirdTent;
  ShowChosenSkin();
  ThirdTentController::SubscribeChangeToRightSide(this, &Step2Controller::ShowRightSide);
  ThirdTentController::SubscribeChangeToLeftSide(this, &Step2Controller::ShowLeftSide);
  ShowRightSide();
}

void Step2Controller::ShowChosenSkin() {
  const std::vector<Sprite>& skins =
      Level5_Controller::Ins->TentScriptableObject().Find(kThirdTent).closeTentSpriteList;
  // The id stays -1 until SetChosenSkinId is called; that, or an id past the end of the list,
  // leaves the dome's sprite as it is.
  if (_chosenSkinId >= 0 && _chosenSkinId < std::ssize(skins)) {
    _dome->SetSprite(skins[_chosenSkinId]);
  }
}

// Both sides listen to the same static events and OnDragHang does not check whose hook it gets, so
// one side is unsubscribed whenever the other is subscribed.
void Step2Controller::ShowRightSide() {
  _leftSide->Hide();
  _rightSide->Show();
  _rightSide->GetComponent<TentSide>()->AllowSideDrag(true);
  _leftSide->GetComponent<TentSide>()->AllowSideDrag(false);
  Delay(this, kZoomDelay, [this] { ZoomTo(kRightSideX); });
}

// The right side is not hidden here, so its hung hook stays in view while the left one is dragged.
void Step2Controller::ShowLeftSide() {
  _leftSide->Show();
  _rightSide->GetComponent<TentSide>()->AllowSideDrag(false);
  _leftSide->GetComponent<TentSide>()->AllowSideDrag(true);
  Delay(this, kZoomDelay, [this] { ZoomTo(kLeftSideX); });
}

void Step2Controller::ZoomTo(float anchoredX) {
  Scale(_thirdTentPanel, kZoom, kZoomSeconds);
  AnchorMoveX(_thirdTentPanel, anchoredX, kZoomSeconds);
}

void TentSide::Describe(Fields& fields) {
  fields.Required("_sidePos", _sidePos);
  fields.Required("_hang", _hang);
  fields.Required("_dropPos", _dropPos);
  fields.Required("_container", _container);
  fields.Required("_hangResetPos", _hangResetPos);
  fields.Required("_sideName", _sideName);
  fields.Required("_starVFX", _starVFX);
}

void TentSide::Start() {
  _allowDrag = true;
  transform().SetPosition(_sidePos->transform().Position());
}

// Sampled on every update because the drag event carries only the hook, not the pointer's
// position.
void TentSide::Update() { curScreenPoint = {Input::PointerPosition(), screenPoint.z}; }

void TentSide::AllowSideDrag(bool allowed) {
  // Until Awake has found the canvas group, the call changes neither touch nor subscriptions.
  if (!_canvasGroup) return;
  SetTouchable(*_canvasGroup, allowed);
  if (allowed) {
    ThirdTentController::SubscribeDragHang(this, &TentSide::OnDragHang);
    ThirdTentController::SubscribeEndDragHang(this, &TentSide::OnEndDragHang);
    ThirdTentController::SubscribeDropHang(this, &TentSide::OnDropHang);
  } else {
    ThirdTentController::UnsubscribeDragHang(this, &TentSide::OnDragHang);
    ThirdTentController::UnsubscribeEndDragHang(this, &TentSide::OnEndDragHang);
    ThirdTentController::UnsubscribeDropHang(this, &TentSide::OnDropHang);
  }
}

void TentSide::OnDragHang(Ref<SceneObject> hang) {
  if (!hang || !hang->IsActiveInHierarchy() || !_allowDrag) return;
  // The hook stays untouchable from its first drag event until BounceHome turns it on again; a
  // hook that reaches its nail stays off.
  hang->GetComponent<Hang>()->AllowDrag(false);
  screenPoint = {WorldToScreen(Vec2(hang->transform().Position())), 0};
  FollowPointer(hang->transform(), Vec2(curScreenPoint));
}

void TentSide::OnDropHang(const PointerEvent& eventData) {
  // The nail reports whatever is dropped on it, so anything but this side's own hook is ignored.
  if (!eventData.pointerDrag || eventData.pointerDrag != _hang) return;
  AudioManager::PlayDustSFX();
  // Cleared before the drag's end is handled, so OnEndDragHang returns at once and no bounce
  // competes with the move to the nail.
  _allowDrag = false;
  const Ref<Hang> hook = _hang->GetComponent<Hang>();
  hook->SetIsInRightPos(true);
  hook->AllowDrag(false);
  _starVFX->Play();
  // With six children the hook goes to index 3, and those at 4 and 5 are drawn over it.
  _hang->SetSiblingIndex(_container->ChildCount() - kDrawnOverBy);
  Move(_hang, _dropPos->transform().Position(), kSettleSeconds).OnComplete(this, [this] {
    Hung();
  });
}

// Runs once the hook has settled. _sideName picks what follows: RIGHT brings in the left side,
// LEFT shows the tent after a delay, and other text does nothing.
void TentSide::Hung() {
  if (_sideName == "RIGHT") return ThirdTentController::Ins->OnChangeToLeftSide();
  if (_sideName != "LEFT") return;
  // Both numbers start at -1, so no tent is shown until the step has started and a skin has been
  // set.
  if (Step2Controller::Ins->TentIndex() < 0 || Step2Controller::Ins->ChosenSkinId() < 0) return;
  Delay(this, kBuildDelay, [] {
    const Step2Controller& step = *Step2Controller::Ins;
    Level5_Controller::Ins->ShowTent(step.TentIndex(), step.ChosenSkinId());
  });
}

void TentSide::OnEndDragHang(Ref<SceneObject> hang) {
  if (!_allowDrag || !hang) return;
  _allowDrag = false;
  const Ref<Hang> hook = hang->GetComponent<Hang>();
  hook->AllowDrag(false);
  if (!hook->IsInRightPos()) BounceHome(hang);
}

// Dips below home, overshoots it, then settles, in 0.4 seconds altogether. With home at y = 2 the
// hook passes 1.5 and 2.2 before it rests at 2; the last move also restores home's own z.
void TentSide::BounceHome(Ref<SceneObject> hang) {
  const Vec3 home = _hangResetPos->transform().Position();
  Sequence(this)
      .Append(Move(hang, {home.x, home.y - kDipBy, 0}, kDipSeconds))
      .Append(Move(hang, {home.x, home.y + kRiseBy, 0}, kRiseSeconds))
      .Append(Move(hang, home, kSettleHomeSeconds))
      .Call([this, hang] {
        if (!hang) return;
        // Dragging is allowed again only after the last move, so a new drag cannot pull against
        // the bounce.
        _allowDrag = true;
        hang->GetComponent<Hang>()->AllowDrag(true);
      });
}

void Hang::AllowDrag(bool allow) { SetTouchable(*_canvasGroup, allow); }

void Hang::Start() {
  eventTrigger = GetComponent<EventTrigger>();
  _canvasGroup = GetComponent<CanvasGroup>();
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::Drag, this,
                                  [this] { ThirdTentController::Ins->OnDragHang(&object()); });
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::EndDrag, this,
                                  [this] { ThirdTentController::Ins->OnEndDragHang(&object()); });
  _isInRightPos = false;
}

void Nail::OnDrop(const PointerEvent& eventData) {
  ThirdTentController::Ins->OnDropHang(eventData);
}

void Rope::FixedUpdate() {
  if (!_hangConnectPos || !_hangConnectPos->IsActiveInHierarchy()) return;
  const Vec3 d = _hangConnectPos->transform().Position() - transform().Position();
  // The angle is turned back by 90 degrees because the rope's length runs along its local y axis:
  // a hook straight above gives 90 - 90 = 0, one straight to the right gives -90.
  transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f - 90});
  const Vec2 a = _hangConnectPos->rect().AnchoredPosition();
  // The length comes from the anchored position, not from the world distance used for the angle:
  // an offset of (30, 40) makes the rope 50 long.
  rect().SetSizeDelta({rect().SizeDelta().x, std::sqrt(a.x * a.x + a.y * a.y)});
}

}  // namespace Level5::ThirdTent::Step2
