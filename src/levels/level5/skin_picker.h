#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "shell/kit/accept_button.h"

namespace Level5 {

class SkinButton;

// A tent's skin step: a panel of skins slides in beside a preview, and Accept ends the step. The
// three tents' pickers differ only in the preview and in what Accept does.
class SkinPicker : public Component {
 public:
  // All tents keep their skins in the camping level's unlock entry.
  static constexpr int kUnlockLevelId = 4;
  static constexpr float kPanelStartX = 186;

  void Describe(Fields& fields) override;

  void ChooseSkin(int index);
  int UnlockOffset() const { return (TentIndex() + 1) * 10; }
  int ChosenSkin() const { return _choosenSkinId; }

 protected:
  void Awake() override;
  void Start() override;

  virtual int TentIndex() const = 0;
  // Takes the slot of the picker's class, or destroys the copy.
  virtual bool TakeOwnSlot() = 0;
  virtual void ClearPreview() {}
  virtual void RecordPreviewStart() {}
  virtual void ShowPreview(const Sprite& skin) = 0;
  // Builds the tent with the chosen skin.
  virtual void Accept();

  Ref<Image> Preview() const { return _tent->GetComponent<Image>(); }
  Ref<ParticleSystem> StarVFX() const { return _starVFX; }
  bool AllowClickAccept() const { return _allowClickAccept; }

 private:
  void GetAllItemsExist();
  void MoveSkinPanel();
  void OnClickAcceptButton();

  Ref<SceneObject> _tent;
  Ref<SceneObject> _skinPanel;
  std::vector<Sprite> _tentSkinList;
  std::vector<Ref<SkinButton>> _tentList;
  Ref<AcceptButton> _acceptButton;
  Ref<ParticleSystem> _starVFX;
  bool _allowClickAccept = false;
  int _choosenSkinId = -1;
};

// A skin's button, bought with stars while it is locked. The lock is child 1 of its parent.
class SkinButton : public Component {
 public:
  void Describe(Fields& fields) override;

  int Id() const { return _id; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }
  void HideLock();

 protected:
  void Awake() override;
  void Start() override;

  // The picker of this button's tent.
  virtual Ref<SkinPicker> Picker() const = 0;

 private:
  void OnClickChooseSkin();

  int _starNeed = 0;
  int _id = 0;
  Ref<Text> _starNeedText;
  Ref<Button> _button;
  bool _isUnlocked = false;
};

// The skin button of the picker class `P`.
template <class P>
class TentSkinOf : public SkinButton {
 protected:
  Ref<SkinPicker> Picker() const override { return P::Ins; }
};

}  // namespace Level5
