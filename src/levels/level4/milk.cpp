/*
 * Runs the milk round in two stages. The box is dragged from cup to cup, with a hand hinting at
 * the first empty one, and after each pour the controller either sends the box home or, when every
 * cup is full, throws it away and frees the cups for serving. A cup is therefore first a drop
 * target for the box and later a portion to drag.
 */
#include "levels/level4/milk.h"

#include "shell/audio/audio_manager.h"
#include "shell/kit/item_types.h"

namespace Level4::Milk {
namespace {

constexpr float kBoxHintWait = 2;
constexpr float kThrowSeconds = 1;

constexpr float kEmptyMilkY = -300;
constexpr float kFullMilkY = -100;
constexpr float kToCupSeconds = 0.2f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kPourSeconds = 0.5f;
constexpr float kPourAngle = 100;

}  // namespace

void FoodController::Describe(Fields& fields) {
  DescribePortions(fields, "_cups");
  fields.Required("_milkBox", _milkBox);
  fields.Required("_throwAwayMilkBoxPos", _throwAwayMilkBoxPos);
  fields.Required("_turtorialHandMilkBox", _turtorialHandMilkBox);
}

void FoodController::Start() {
  ResetHint();
  _turtorialHandMilkBox->Hide();
  InitPortions(ItemTypes::MILK, false, true);
  _milkBox->Init(ItemTypes::MILKBOX, _dragParent, true, false);
  ShowMilkBoxTurtorial();
}

// Loops with MoveTurtorialHandMilkBox until no empty cup is left. The cup is looked up anew each
// time, so the hint moves on to the next one as cups fill.
void FoodController::ShowMilkBoxTurtorial() {
  const auto empty =
      std::ranges::find_if(_portions, [](const auto& cup) { return !cup->IsFilled(); });
  if (empty == _portions.end()) return _turtorialHandMilkBox->Hide();
  MoveTurtorialHandMilkBox(_milkBox->DefaultPos(), PositionOf(*empty));
}

void FoodController::MoveTurtorialHandMilkBox(Vec3 start, Vec3 end) {
  Delay(this, kBoxHintWait, [this, start, end] {
    const bool boxIsFree =
        _milkBox && !_milkBox->IsDragging() && !_milkBox->IsInPos() && _milkBox->IsResetDone();
    // A box that is held, pouring or on its way home gets no hint; the wait starts over instead.
    if (!boxIsFree) return ShowMilkBoxTurtorial();
    SlideHand(_turtorialHandMilkBox, start, end, [this] { ShowMilkBoxTurtorial(); });
  });
}

void FoodController::StopTurtorialHandMilkBox() { HideHand(_turtorialHandMilkBox); }

void FoodController::CheckMilkWasFilledAllCups() {
  if (!std::ranges::all_of(_portions, &Cup::IsFilled)) return _milkBox->ResetState();

  for (const Ref<Cup>& cup : _portions) {
    cup->AllowDrag(true);
    cup->SetAllowDropBeforeFilled(false);
  }
  StartShowTurtorial();
  // A tween still running on the box would compete with the throw.
  Tweens::Kill(_milkBox);
  _milkBox->AllowDrag(false);
  // The box's object stays where it was thrown, as a picture that nothing reaches.
  MoveX(_milkBox, PositionOf(_throwAwayMilkBoxPos).x, kThrowSeconds).OnComplete(this, [this] {
    _milkBox->Destroy();
  });
}

void Cup::Describe(Fields& fields) {
  Portion::Describe(fields);
  fields.Required("_milkBoxPos", _milkBoxPos);
  fields.Required("_fillMask", _fillMask);
}

void Cup::Awake() {
  if (_fillMask) _fillMask->rect().SetAnchoredPosition({0, kEmptyMilkY});
  _isFilled = false;
}

void Cup::OnDrop(const PointerEvent& event) {
  if (!AllowDropBeforeFilled() || !event.pointerDrag) return;
  const Ref<MilkBox> box = event.pointerDrag->GetComponent<MilkBox>();
  if (!box || box->ItemType() != ItemTypes::MILKBOX || _isFilled || box->IsInPos()) return;
  box->IsOnRightPos();
  // Set when the pour starts, not when it ends 1.7 s later (0.2 + 0.5 + 0.5 + 0.5), so this cup
  // cannot be claimed twice.
  _isFilled = true;
  Pour(*box);
}

void Cup::Pour(MilkBox& box) {
  const Ref<SceneObject> stream = box.object().Child(0);
  Sequence(this)
      .Append(Move(box, PositionOf(_milkBoxPos), kToCupSeconds))
      .Append(Rotate(box, {0, 0, kPourAngle}, kTiltSeconds))
      .Call([this, stream] {
        AudioManager::PlayLV4_MilkDrop();
        stream->Show();
      })
      .Append(AnchorMoveY(_fillMask, kFullMilkY, kPourSeconds))
      .Call([stream] { stream->Hide(); })
      .Append(Rotate(box, {0, 0, 0}, kTiltSeconds))
      .Call([] { FoodController::Ins->CheckMilkWasFilledAllCups(); });
}

void MilkBox::OnBeginDrag(const PointerEvent& event) {
  ItemDrag::OnBeginDrag(event);
  FoodController::Ins->StopTurtorialHandMilkBox();
}

void MilkBox::ResetState() {
  // While this flag is set, Cup::OnDrop turns the box away, so it must be cleared before the next
  // cup can be filled.
  SetIsInPos(false);
  ResetPosition();
}

}  // namespace Level4::Milk
