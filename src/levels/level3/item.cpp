/*
 * Cooks a dish and lets the child drag it to its customer. Init sends it home and empties its bar;
 * CountdownTime then fills the bar while the pictures change, and at the end marks the dish cooked
 * and has the controller check the others. Presses and drags are ignored until the dish is cooked,
 * and again once it is eaten. A dish let go uneaten returns to the place that Awake recorded.
 */
#include "levels/level3/item.h"

#include "engine/particles/particle_system.h"
#include "levels/level3/character.h"
#include "levels/level3/level3_controller.h"
#include "toolkit/common/motion_manager.h"

namespace Level3 {
namespace {

constexpr float kCookingSeconds = 20;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

void Item::Describe(Fields& fields) {
  // Without a drag parent the dish is dragged inside its own parent.
  fields.Optional("_dragParent", _dragParent);
  fields.Required("_process", _process);
  fields.Required("_processMask", _processMask);
  fields.Required("_done", _done);
  fields.Required("_character", _character);
  fields.Required("_sparkleYellowPrefab", _sparkleYellowPrefab);
  fields.Required("_id", _id);
}

void Item::Awake() {
  _isAllowPointerDown = false;
  _cookingTime = 0;
  image = GetComponent<Image>();
  _canvasGroup = GetComponent<CanvasGroup>();
  _defaultParent = object().Parent();
  // Recorded before any drag, since both Init and ResetPos move the dish back here. Awake must
  // therefore run before Init.
  _defaultPos = transform().Position();
  ShowSparkle(false);
}

void Item::Init() {
  isDrag = finishedCooking = hasBeenEaten = _isAllowPointerDown = false;
  _cookingTime = 0;
  transform().SetLocalScale(1);
  transform().SetEulerAngles({});
  transform().SetPosition(_defaultPos);
  _process->Hide();
  _done->Hide();
  ShowSparkle(false);
  // The bar is the mask's first child. CountdownTime uses _fillBar, so Init has to run before it.
  _fillBar = _processMask->object().Child(0)->rect();
  _fillBar->SetSizeDelta({0, _fillBar->SizeDelta().y});
  image->SetRaycastTarget(false);
}

void Item::Setup(const Sprite& itemSprite) { image->SetSprite(itemSprite); }

void Item::CountdownTime(const std::vector<Sprite>& itemProcessImages) {
  // Serves as a flag rather than a clock: 0 means not started, 1 started. Init sets it back to 0,
  // which allows another cooking.
  if (_cookingTime != 0) return;
  _cookingTime = 1;
  if (!_process->IsActive()) _process->Show();
  const Vec2 full{_processMask->SizeDelta().x, _fillBar->SizeDelta().y};
  Resize(_fillBar, full, kCookingSeconds)
      .OnStart(this,
               [this, pictures = itemProcessImages] {
                 const auto count = static_cast<float>(pictures.size());
                 for (std::size_t j = 1; j < pictures.size(); ++j) {
                   // The pictures share the cooking time evenly. With four of them, pictures 1, 2
                   // and 3 appear after 5, 10 and 15 seconds, and the last stays until 20. Picture
                   // 0 gets no timer.
                   Delay(this, static_cast<float>(j) * kCookingSeconds / count,
                         [this, picture = pictures[j]] { image->SetSprite(picture); });
                 }
               })
      .OnComplete(this, [this] {
        // Set before the controller's check below, which reads it; otherwise the last dish to
        // finish would not count as cooked.
        finishedCooking = true;
        _done->Show();
        _process->Hide();
        ShowSparkle(true);
        Level3_Controller::Ins->CheckAllFoodIsReadyForEating();
      });
}

void Item::OnPointerDown(const PointerEvent&) {
  if (isDrag || !CanBeTouched()) return;
  Tweens::Kill(transform());
  // True while the pulse runs. The exchange sets the flag and returns its old value, so a second
  // press starts no second pulse.
  if (std::exchange(_isAllowPointerDown, true)) return;
  const auto& motion = ORU::Common::MotionManager::Instance();
  Sequence(this)
      .Append(motion.TweenScaleTime(transform(), Vec3(kPulseScale), kPulseSeconds)
                  .SetEase(Ease::OutBack))
      .Append(motion.TweenScaleTime(transform(), Vec3(1), kPulseSeconds).SetEase(Ease::OutBack))
      .Call([this] { _isAllowPointerDown = false; });
}

void Item::OnBeginDrag(const PointerEvent&) {
  if (isDrag || !CanBeTouched()) return;
  _character->BeReadyToEat();
  isDrag = true;
  if (_dragParent) object().SetParent(_dragParent);
  // Lets the pointer reach what lies under the dish, so that the customer can receive the drop.
  _canvasGroup->SetBlocksRaycasts(false);
  _canvasGroup->SetInteractable(false);
  _done->Hide();
  ShowSparkle(false);
  transform().SetEulerAngles({});
}

void Item::OnDrag(const PointerEvent& event) {
  if (!isDrag || !CanBeTouched()) return;
  transform().SetPositionXY(event.WorldPosition());
}

void Item::OnEndDrag(const PointerEvent&) {
  // SetHasBeenEaten must have been called by now, or the dish goes home.
  if (!hasBeenEaten) ResetPos();
}

void Item::ResetPos() {
  if (hasBeenEaten) return;
  Tweens::Kill(transform());
  transform().SetLocalScale(1);
  _character->NotBeReadyToEat();
  _canvasGroup->SetBlocksRaycasts(true);
  _canvasGroup->SetInteractable(true);
  Move(transform(), _defaultPos, kReturnSeconds).OnComplete(this, [this] {
    // Cleared only when the move home is over, so no new drag can begin during that tenth of a
    // second.
    isDrag = false;
    ShowSparkle(true);
    transform().SetEulerAngles({});
  });
  if (_dragParent) {
    object().SetParent(_defaultParent);
    object().SetAsFirstSibling();
    _done->Show();
  }
}

void Item::ShowSparkle(bool shown) {
  // Despite its name the field holds a scene object that is switched on and off, not a template to
  // copy.
  _sparkleYellowPrefab->SetActive(shown);
  if (!shown) return;
  if (auto sparkle = _sparkleYellowPrefab->GetComponent<ParticleSystem>()) sparkle->Play();
}

}  // namespace Level3
