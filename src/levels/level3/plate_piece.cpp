/*
 * Keeps a piece on its moving plate and lets a pointer carry it off and back. Update copies the
 * plate's position until OnBeginDrag sets isDrag, OnDrag then follows the pointer, and OnEndDrag
 * hands over to ReturnToPlate. Awake must run before Setup, which needs the image it finds, and
 * Setup before a drag, which uses the strip.
 */
#include "levels/level3/plate_piece.h"

#include "toolkit/common/motion_manager.h"

namespace Level3 {
namespace {

constexpr float kLeanDegrees = 20;
constexpr float kDraggedScale = 1.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

void PlatePiece::Awake() {
  Lean();
  _defaultParent = object().Parent();
  image = GetComponent<Image>();
  _canvasGroup = GetComponent<CanvasGroup>();
  isDrag = false;
  resetCount = 0;
}

void PlatePiece::Setup(int id, Ref<SceneObject> plate, Ref<SceneObject> dragParent,
                       Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity, const Sprite& itemSprite,
                       std::string itemType) {
  _id = id;
  _plate = plate;
  _dragParent = dragParent;
  _scrollInfinity = scrollInfinity;
  _itemType = std::move(itemType);
  image->SetSprite(itemSprite);
  transform().SetPosition(_plate->transform().Position());
}

void PlatePiece::Update() {
  if (!isDrag && _plate) transform().SetPosition(_plate->transform().Position());
}

void PlatePiece::OnBeginDrag(const PointerEvent&) {
  if (!CanBeginDrag()) return;
  isDrag = true;
  ORU::Common::MotionManager::Instance()
      .TweenScaleTime(transform(), Vec3(kDraggedScale), kGrowSeconds)
      .SetEase(Ease::OutBack);
  if (_dragParent) object().SetParent(_dragParent);
  // Clears the lean; Source::IsUpright needs a bottle at zero angles before it is turned to pour.
  transform().SetEulerAngles({});
  _scrollInfinity->StopAutoMove();
}

void PlatePiece::OnDrag(const PointerEvent& event) {
  if (CanMove()) transform().SetPositionXY(event.WorldPosition());
}

void PlatePiece::OnEndDrag(const PointerEvent&) {
  if (!CanMove()) return;
  if (++resetCount == 1) ReturnToPlate();
}

void PlatePiece::ReturnToPlate() {
  // After a short drag the grow tween may still run, and it would enlarge the piece again after
  // the reset below.
  Tweens::Kill(transform());
  transform().SetLocalScale(1);
  OnReturnStart();
  // isDrag stays set during the flight, so Update does not snap the piece to its plate early and
  // CanBeginDrag refuses a new drag.
  Move(transform(), _plate->transform().Position(), kReturnSeconds).OnComplete(this, [this] {
    isDrag = false;
    Lean();
    OnReturnEnd();
  });
  if (_dragParent) object().SetParent(_defaultParent);
  _scrollInfinity->PlayAutoMove();
  resetCount = 0;
}

void PlatePiece::Lean() { transform().SetEulerAngles({0, 0, kLeanDegrees}); }

}  // namespace Level3
