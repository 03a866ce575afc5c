/*
 * Steers the cutting stage of the melon round and then opens the pieces for serving. The knives'
 * paths see the round through CutLines, whose calls end in SetLineIndex; each step forward retires
 * one line and pushes a piece aside, and the last one also makes the pieces draggable.
 */
#include "levels/level4/watermelon.h"

#include "shell/kit/item_types.h"

namespace Level4::WaterMelon {
namespace {

// How far a cut piece slides away from the rest, in world units.
constexpr float kSlide = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kHintAfterCutSeconds = 4;

}  // namespace

void FoodController::Describe(Fields& fields) {
  DescribePortions(fields, "_waterMelonParts");
  fields.Required("_dragFollowPath", _dragFollowPath);
  fields.Required("_knifeList", _knifeList);
}

void FoodController::Awake() {
  Round::Awake();
  CutLines& lines =
      static_cast<CutLines&>(object().AddComponent(std::make_unique<CutLines>(Ref(this))));
  CutLines::Current = &lines;
}

void FoodController::Start() {
  _pathIndex = 0;
  ResetHint();
  SetLineIndex(0);
  InitPortions(ItemTypes::WATERMELON, false, false);
}

void FoodController::SetLineIndex(int index) {
  const int lines = static_cast<int>(_dragFollowPath.size());
  if (index == 0) {
    _pathIndex = 0;
    ShowLine(0);
  } else if (index > 0 && index < lines) {
    const Ref<WaterMelon> piece = _portions[index - 1];
    const Vec3 p = PositionOf(piece);
    HideLine(index - 1);
    _pathIndex = index;
    ShowLine(index);
    MoveX(piece, p.x + kSlide, kSlideSeconds);
    piece->SetDefaultPos({p.x + kSlide, p.y, p.z});
  } else if (index == lines) {
    const Ref<WaterMelon> piece = _portions[lines - 1];
    const Vec3 p = PositionOf(piece);
    HideLine(lines - 1);
    _pathIndex = lines;
    // Serving waits for this slide to end, so the last piece does not become draggable while it is
    // still moving.
    MoveX(piece, p.x - kSlide, kSlideSeconds).OnComplete(this, [this, piece, p] {
      piece->SetDefaultPos({p.x - kSlide, p.y, p.z});
      ServePieces();
    });
  }
}

void FoodController::ShowLine(int index) {
  _dragFollowPath[index]->object().Show();
  _knifeList[index]->Show();
  _dragFollowPath[index]->Init();
}

void FoodController::HideLine(int index) {
  _dragFollowPath[index]->object().Hide();
  _knifeList[index]->Hide();
}

void FoodController::ServePieces() {
  for (const Ref<WaterMelon>& piece : _portions) {
    piece->GetComponent<Image>()->SetRaycastTarget(true);
    piece->AllowDrag(true);
    piece->Cutted = true;
  }
  Delay(this, kHintAfterCutSeconds, [this] { StartShowTurtorial(); });
}

}  // namespace Level4::WaterMelon
