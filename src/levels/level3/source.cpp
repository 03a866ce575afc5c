/*
 * Adds locking and pouring to a plate piece. Init places and shows the bottle, shaded if locked,
 * and a click on a locked one tries to buy it. TableSlot drives the pour: IsUpright gates
 * TurnToPour, AddSourceEffect spawns the effect, and RemoveEffect and StandUpright undo both when
 * the bottle leaves.
 */
#include "levels/level3/source.h"

#include "levels/level3/level3_controller.h"
#include "shell/kit/unlock_entry.h"

namespace Level3 {
namespace {

constexpr float kLockedShade = 0.3f;
constexpr float kPourDegrees = 160;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

void Source::Describe(Fields& fields) {
  fields.Required("_starNeed", _starNeed);
  fields.Required("_starNeedText", _starNeedText);
}

void Source::Awake() {
  // The base finds the image that ShowLocked tints, so this must run before Init.
  PlatePiece::Awake();
  object().Hide();
}

void Source::Init(int id, Ref<SceneObject> plate, Ref<SceneObject> dragParent,
                  Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity, const Sprite& itemSprite,
                  std::string itemType, bool isUnlocked) {
  Setup(id, plate, dragParent, scrollInfinity, itemSprite, std::move(itemType));
  _droppingSource = false;
  object().Show();
  _isUnlocked = isUnlocked;
  ShowLocked(!isUnlocked);
}

void Source::ShowLocked(bool locked) {
  const float shade = locked ? kLockedShade : 1;
  image->SetColor({shade, shade, shade, 1});
  Lock().SetActive(locked);
}

void Source::OnPointerClick(const PointerEvent&) {
  if (_isUnlocked) return;
  if (!UnlockEntry(Level3_Controller::kSauceEntry).Buy(_id, _starNeed)) return;
  ShowLocked(false);
  _isUnlocked = true;
}

void Source::AddSourceEffect() {
  // Called at each physics step over a dish; the child count and the flag both keep a second
  // effect from being spawned.
  if (PourPoint().ChildCount() > 0) return;
  const Template* effect = Level3_Controller::Ins->SourcePrefab(_id);
  if (!effect || _droppingSource) return;
  _droppingSource = true;
  Instantiate(*effect, PourPoint(), PourPoint().transform().Position());
}

void Source::RemoveEffect() {
  if (PourPoint().ChildCount() == 0) return;
  _droppingSource = false;
  PourPoint().Child(0)->Destroy();
}

bool Source::IsUpright() const {
  const Vec3 angles = transform().EulerAngles();
  // Compares the squared length of the angles, so a resting lean of 20 degrees gives 400 and
  // fails.
  return glm::dot(angles, angles) < 1e-10f && !_turn.IsActive();
}

void Source::TurnToPour(Owner owner, Callback onTurned) {
  _turn = Rotate(transform(), {0, 0, kPourDegrees}, kTurnSeconds)
              .SetEase(Ease::Flash)
              .OnComplete(owner, std::move(onTurned));
}

bool Source::StandUpright() {
  // Read before Kill, after which the turn would no longer count as active.
  const bool cutShort = _turn.IsActive();
  _turn.Kill();
  transform().SetEulerAngles({});
  return cutShort;
}

}  // namespace Level3
