/*
 * Runs the choice of a tent's skin, from the sliding panel to the accepted tent. Awake unlocks the
 * buttons of skins already owned, and Start gathers the tent's closed sprites, which ChooseSkin
 * indexes by button id. A tap on a SkinButton either buys a locked skin or passes its id to the
 * picker, which previews it and opens Accept.
 */
#include "levels/level5/skin_picker.h"

#include "levels/level5/level5_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/unlock_entry.h"

namespace Level5 {

namespace {

constexpr float kPanelWait = 0.2f;
constexpr float kPanelSlideSeconds = 0.8f;

// One entry serves all the tents, so ids are shifted by UnlockOffset: skin 3 of tent 1 is stored
// as 23. Button ids must stay within 0 to 9, or they run into the next tent's.
const UnlockEntry kTentSkins(SkinPicker::kUnlockLevelId);

}  // namespace

void SkinPicker::Describe(Fields& fields) {
  fields.Required("_tent", _tent);
  fields.Required("_skinPanel", _skinPanel);
  fields.Required("_tentList", _tentList);
  fields.Required("_acceptButton", _acceptButton);
  fields.Optional("_starVFX", _starVFX);
}

void SkinPicker::Awake() {
  // A copy without the slot must stop here, before it takes over the shared Accept click.
  if (!TakeOwnSlot()) return;
  ClearPreview();
  AcceptButton::SetClickAccept([this] { OnClickAcceptButton(); });
  GetAllItemsExist();
}

void SkinPicker::GetAllItemsExist() {
  for (const Ref<SkinButton>& button : _tentList) {
    if (!kTentSkins.Has(button->Id() + UnlockOffset())) continue;
    button->SetIsUnlocked(true);
    button->HideLock();
  }
}

void SkinPicker::Start() {
  _choosenSkinId = -1;
  _allowClickAccept = false;
  RecordPreviewStart();

  RectTransform& panel = _skinPanel->rect();
  panel.SetAnchoredPosition({kPanelStartX, panel.AnchoredPosition().y});
  // The panel is set to its start position first, since the slide is measured from where it
  // stands.
  Delay(this, kPanelWait, [this] { MoveSkinPanel(); });

  _tentSkinList.clear();
  const TentSO::Tent& look = Level5_Controller::Ins->TentScriptableObject().Find(TentIndex());
  for (const Sprite& skin : look.closeTentSpriteList) {
    if (skin) _tentSkinList.push_back(skin);
  }
}

void SkinPicker::MoveSkinPanel() {
  if (!_skinPanel) return;
  RectTransform& panel = _skinPanel->rect();
  // Slides left by the panel's own width: one 300 wide goes from 186 to -114.
  AnchorMoveX(_skinPanel, panel.AnchoredPosition().x - panel.Size().x, kPanelSlideSeconds);
}

void SkinPicker::ChooseSkin(int index) {
  // A second tap on the chosen skin is ignored, so the sound and preview do not replay.
  if (index < 0 || index >= std::ssize(_tentSkinList) || index == _choosenSkinId) return;
  _choosenSkinId = index;
  _allowClickAccept = true;
  AudioManager::PlayOptionButton();
  ShowPreview(_tentSkinList[index]);
  _acceptButton->ShowAcceptButton();
}

void SkinPicker::Accept() {
  if (_choosenSkinId >= 0) Level5_Controller::Ins->ShowTent(TentIndex(), _choosenSkinId);
}

// Does nothing until a first skin has been chosen.
void SkinPicker::OnClickAcceptButton() {
  if (_allowClickAccept) Accept();
}

void SkinButton::Describe(Fields& fields) {
  fields.Required("_starNeed", _starNeed);
  fields.Required("_id", _id);
  fields.Required("_starNeedText", _starNeedText);
}

void SkinButton::Awake() {
  _button = GetComponent<Button>();
  _starNeedText->SetText(std::to_string(_starNeed));
}

void SkinButton::Start() { _button->onClick.Add(this, &SkinButton::OnClickChooseSkin); }

void SkinButton::HideLock() { object().Parent()->Child(1)->Hide(); }

void SkinButton::OnClickChooseSkin() {
  SkinPicker& picker = *Picker();
  if (_isUnlocked) return picker.ChooseSkin(_id);
  // A bought skin is not picked: the child taps it again to see it.
  if (!kTentSkins.Buy(_id + picker.UnlockOffset(), _starNeed)) return;
  HideLock();
  _isUnlocked = true;
}

}  // namespace Level5
