/*
 * Runs the step in which a roll of tape is dragged from _rightPos to _leftPos until enough pulls
 * have counted. Tape turns pointer events into calls on SecondTentController, whose events lead
 * back to Step1Controller. There _allowDrag gates both handlers: it is off while the frame grows
 * or the roll travels back, so one release counts as one pull at most. The first pull widens the
 * mask along with the finger, and later pulls find it full. After the last pull the gate stays
 * shut while CloseTape sends the roll away and ShowNextStep asks for step three.
 */
#include "levels/level5/second_tent/tape_step.h"

#include "levels/level5/second_tent/second_tent_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/tutorial_drivers.h"
#include "toolkit/common/master.h"

namespace Level5::SecondTent::Step1 {

namespace {

namespace Master = ORU::Common::Master;

constexpr float kGrowSeconds = 0.2f;
constexpr float kSmallScale = 0.6f;
// While the first pull lasts, the mask is 50 + 400 * ratio wide: 50 at rest, 250 half way and 450
// at the far end.
constexpr float kMaskStart = 50;
constexpr float kMaskReach = 400;
// The fixed sizes for when the width does not follow the finger: full once a pull has counted,
// closed after a failed first try.
const Vec2 kMaskFull{400, 200};
const Vec2 kMaskClosed{0, 200};
constexpr float kReturnSeconds = 1;
constexpr float kSnapBackSeconds = 0.1f;
constexpr float kWiggleSeconds = 0.2f;
constexpr float kWiggleAngle = 10;
constexpr float kFlyOutSeconds = 0.5f;
constexpr float kLastWait = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kNextScale = 0.5f;
constexpr float kLeaveSeconds = 0.2f;

// Anchored x feeds the pull ratio and world x is compared with the finger's world point. The two
// use different units, so keep them apart.
float AnchoredX(const Ref<SceneObject>& object) { return object->rect().AnchoredPosition().x; }
float WorldX(const Ref<SceneObject>& object) { return object->transform().Position().x; }

}  // namespace

void Step1Controller::Describe(Fields& fields) {
  fields.Required("_container", _container);
  fields.Required("_woodPos", _woodPos);
  fields.Required("_tapeImage", _tapeImage);
  fields.Required("_tapeChangedSpriteList", _tapeChangedSpriteList);
  fields.Required("_mask", _mask);
  fields.Required("_leftPos", _leftPos);
  fields.Required("_rightPos", _rightPos);
  fields.Required("_outsidePos", _outsidePos);
  fields.Required("_woodPosNextStep", _woodPosNextStep);
}

// Sets the frame small at _woodPos before Start, so that ShowWood has a place and a size to grow
// from.
void Step1Controller::Awake() {
  _container->transform().SetPosition(_woodPos->transform().Position());
  Scale(_container, {kSmallScale, kSmallScale, 1}, 0);
}

void Step1Controller::Start() {
  _dragTapeCount = 0;
  _allowDrag = false;
  SecondTentController::onDragTape.Add(this, &Step1Controller::OnDragTape);
  SecondTentController::onPointerUpTape.Add(this, &Step1Controller::OnPointerUpTape);
  ShowWood();
}

// Both tweens last kGrowSeconds, so the frame has come to rest by the time the drag is allowed.
void Step1Controller::ShowWood() {
  if (!_container) return;
  _allowDrag = false;
  Scale(_container, 1, kGrowSeconds).OnComplete(this, [this] { _allowDrag = true; });
  AnchorMove(_container, {0, 0}, kGrowSeconds);
}

// Takes the two ends to lie evenly about anchored 0, which makes the whole way 2 * reach. With
// _rightPos at 200, x = 200 gives 0, x = 0 gives 0.5 and x = -200 gives 1. _rightPos must not be
// at 0, as it is the divisor.
float Step1Controller::PullRatio(const SceneObject& tape) const {
  const float reach = AnchoredX(_rightPos);
  return (reach - tape.rect().AnchoredPosition().x) / (2 * reach);
}

bool Step1Controller::IsWithinPull(float anchoredX) const {
  return anchoredX >= AnchoredX(_leftPos) && anchoredX <= AnchoredX(_rightPos);
}

void Step1Controller::SetMaskWidth(float width) {
  RectTransform& mask = _mask->rect();
  mask.SetSizeDelta({width, mask.SizeDelta().y});
}

// Moves the roll along x alone, keeping its y and z, and uncovers the first strip of tape as it
// goes.
void Step1Controller::OnDragTape(Ref<SceneObject> tape) {
  if (!tape || !tape->IsActiveInHierarchy() || !_allowDrag) return;
  Transform& roll = tape->transform();
  screenPoint = {WorldToScreen(Vec2(roll.Position())), 0};
  curScreenPoint = {Input::PointerPosition(), screenPoint.z};
  const Vec3 p = ScreenToWorld(Vec2(curScreenPoint));
  // Past either end the tape waits where it was.
  if (p.x >= WorldX(_leftPos) && p.x <= WorldX(_rightPos)) {
    roll.SetPosition({p.x, roll.Position().y, roll.Position().z});
  }
  // With one strip already laid, the mask must stay full; following the finger again would cover
  // that strip up.
  if (_dragTapeCount > 0) {
    _mask->rect().SetSizeDelta(kMaskFull);
    return;
  }
  const float r = PullRatio(*tape);
  if (IsWithinPull(tape->rect().AnchoredPosition().x) && r >= 0) {
    SetMaskWidth(kMaskStart + kMaskReach * r);
  }
}

// Judges a release. A pull counts when the roll is between both ends and its ratio is above
// kPullRatioNeeded: with ends at 200 and -200 it must be let go left of -160. Outside the anchored
// range r stays 0, so the pull fails.
void Step1Controller::OnPointerUpTape(Ref<SceneObject> tape) {
  if (!_allowDrag || !tape) return;
  float r = 0;
  if (IsWithinPull(tape->rect().AnchoredPosition().x)) {
    r = PullRatio(*tape);
    if (r >= 0) SetMaskWidth(kMaskStart + kMaskReach * r);
  }
  const float x = WorldX(tape);
  const bool pulled = x >= WorldX(_leftPos) && x <= WorldX(_rightPos) && r > kPullRatioNeeded &&
                      _dragTapeCount < kPulls;
  // Shut before either tween starts, so the finger cannot pull against the roll on its way back.
  _allowDrag = false;
  if (!pulled) {
    MoveX(tape, WorldX(_rightPos), kSnapBackSeconds).OnComplete(this, [this] {
      _allowDrag = true;
    });
    // A failed first try leaves no tape, so the mask closes; after a counted pull the laid tape
    // stays in view.
    _mask->rect().SetSizeDelta(_dragTapeCount == 0 ? kMaskClosed : kMaskFull);
    return;
  }
  AudioManager::PlayLV5_Tape();
  // The roll travels back behind its siblings and comes to the front again only if another pull is
  // due.
  tape->SetAsFirstSibling();
  // Takes the count before it is raised, so the second pull passes 1.
  ChangeTapeImage(_dragTapeCount);
  ++_dragTapeCount;
  MoveX(tape, WorldX(_rightPos), kReturnSeconds).OnComplete(this, [this, tape] {
    if (_dragTapeCount < kPulls) {
      tape->SetAsLastSibling();
      _allowDrag = true;
    } else {
      CloseTape(tape);
    }
  });
}

void Step1Controller::ChangeTapeImage(int pullsBefore) {
  // The second, fourth and fifth pulls set sprites 1, 2 and 3; the first and third leave the image
  // as it is. The list therefore needs at least four entries, though entry 0 is not used here.
  const int sprite = pullsBefore == 1 ? 1 : pullsBefore == 3 ? 2 : pullsBefore == 4 ? 3 : 0;
  if (sprite > 0) _tapeImage->SetSprite(_tapeChangedSpriteList.at(sprite));
}

// Plays the roll's exit: four turns of 0.2 s, 0.5 s of flight and a 0.2 s wait, so the next step
// is called for after 1.5 s.
void Step1Controller::CloseTape(Ref<SceneObject> tape) {
  RectTransform& roll = tape->rect();
  Sequence(this)
      .Call([this, tape] {
        GetComponent<DragDropTurtorial>()->StopTurtorial();
        // The roll now turns about the middle of its left edge.
        tape->rect().SetPivot({0, 0.5f});
      })
      .Call([tape] {
        RectTransform& rect = tape->rect();
        // Makes up for a pivot moved from the centre to the left edge, which would shift the roll
        // right by half its width: a roll 80 wide goes 40 to the left.
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0.5f * rect.Size().x, 0});
      })
      .Call([] { AudioManager::PlayLV5_Tape(); })
      .Append(LocalRotate(roll, {0, 0, kWiggleAngle}, kWiggleSeconds))
      .Append(LocalRotate(roll, {0, 0, -kWiggleAngle}, kWiggleSeconds))
      .Append(LocalRotate(roll, {0, 0, kWiggleAngle}, kWiggleSeconds))
      .Append(LocalRotate(roll, {0, 0, 0}, kWiggleSeconds))
      .Append(Move(roll, _outsidePos->transform().Position(), kFlyOutSeconds))
      // Out of sight for good: the frame's shrink would pull it back across the corner.
      .Call([tape] { tape->Hide(); })
      .Wait(kLastWait)
      .Call([this] { ShowNextStep(); });
}

// The step change hangs on the shrink, not on the slower move, so it is raised after 0.1 s.
void Step1Controller::ShowNextStep() {
  Scale(_container, kNextScale, kShrinkSeconds).OnComplete(this, [] {
    SecondTentController::Ins->OnChangeToStepThree();
  });
  Move(_container, _woodPosNextStep->transform().Position(), kLeaveSeconds);
}

void Tape::Start() {
  eventTrigger = GetComponent<EventTrigger>();
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::Drag, this,
                                  [this] { SecondTentController::Ins->OnDragTape(&object()); });
  // PointerUp also follows a tap without a drag. For a roll at rest that release has a ratio of 0
  // and simply fails.
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::PointerUp, this, [this] {
    SecondTentController::Ins->OnPointerUpTape(&object());
  });
}

}  // namespace Level5::SecondTent::Step1
