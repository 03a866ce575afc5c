/*
 * Gives each tent its own way of previewing a skin. The first enlarges and raises its picture, the
 * second starts out invisible, and the third simply swaps the sprite. The third also replaces
 * Accept.
 */
#include "levels/level5/skin_pickers.h"

#include "levels/level5/level5_controller.h"
#include "levels/level5/third_tent/third_tent_controller.h"

namespace {

const Vec2 kGrownBy{0, 100};
const Vec2 kRaisedBy{0, 80};
constexpr Color kInvisible{1, 1, 1, 0};
constexpr Color kOpaque{1, 1, 1, 1};

}  // namespace

namespace Level5::FirstTent::Step2 {

void Step2Controller::Describe(Fields& fields) {
  SkinPicker::Describe(fields);
  fields.Required("_partOfTent", _partOfTent);
}

// Kept so that each preview is sized from the original. A picture 200 high becomes 300 for every
// skin, where adding to the current size would reach 400 on the second.
void Step2Controller::RecordPreviewStart() {
  _tentSizeDefault = Preview()->rect().SizeDelta();
  _tentPosDefault = Preview()->rect().AnchoredPosition();
}

void Step2Controller::ShowPreview(const Sprite& skin) {
  // Gone after the first preview, so later ones skip this.
  if (_partOfTent) _partOfTent->Destroy();
  StarVFX()->Play();
  const Ref<Image> preview = Preview();
  preview->SetSprite(skin);
  preview->rect().SetSizeDelta(_tentSizeDefault + kGrownBy);
  preview->rect().SetAnchoredPosition(_tentPosDefault + kRaisedBy);
}

}  // namespace Level5::FirstTent::Step2

namespace Level5::SecondTent::Step2 {

void Step2Controller::ClearPreview() {
  Preview()->SetSprite({});
  Preview()->SetColor(kInvisible);
}

void Step2Controller::ShowPreview(const Sprite& skin) {
  const Ref<Image> preview = Preview();
  // The first choice makes the picture visible; for later ones it already is.
  if (preview->GetColor() == kInvisible) preview->SetColor(kOpaque);
  preview->object().Child(0)->GetComponent<ParticleSystem>()->Play();
  preview->SetSprite(skin);
}

}  // namespace Level5::SecondTent::Step2

namespace Level5::ThirdTent::Step1 {

void Step1Controller::ShowPreview(const Sprite& skin) {
  Preview()->SetSprite(skin);
  StarVFX()->Play();
}

// Builds no tent here: the chosen skin travels with the step change to the third tent's
// controller.
void Step1Controller::Accept() { ThirdTentController::Ins->OnChangeToStepThree(ChosenSkin()); }

}  // namespace Level5::ThirdTent::Step1
