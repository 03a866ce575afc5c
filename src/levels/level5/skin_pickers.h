/*
 * Binds the shared skin step to each of the three tents. A picker supplies its tent's index, which
 * selects the sprites and the unlock ids, and a slot of its own. The matching TentSkin finds its
 * picker through that slot, so a button cannot reach another tent's picker.
 */
#pragma once

#include "levels/level5/skin_picker.h"

// The three tents' skin steps, one picker and one skin button class each.
namespace Level5::FirstTent::Step2 {

class Step2Controller : public SkinPicker {
 public:
  static inline Ref<Step2Controller> Ins;

  void Describe(Fields& fields) override;

 protected:
  // Index 0 gives this tent the unlock ids from 10 on; the next two start at 20 and 30.
  int TentIndex() const override { return 0; }
  bool TakeOwnSlot() override { return TakeSlot(Ins); }
  void RecordPreviewStart() override;
  void ShowPreview(const Sprite& skin) override;

 private:
  Ref<SceneObject> _partOfTent;
  // Size and place before any preview, from which each enlarged one is worked out.
  Vec2 _tentSizeDefault{};
  Vec2 _tentPosDefault{};
};

class TentSkin : public TentSkinOf<Step2Controller> {};

}  // namespace Level5::FirstTent::Step2

namespace Level5::SecondTent::Step2 {

class Step2Controller : public SkinPicker {
 public:
  static inline Ref<Step2Controller> Ins;

 protected:
  int TentIndex() const override { return 1; }
  bool TakeOwnSlot() override { return TakeSlot(Ins); }
  void ClearPreview() override;
  void ShowPreview(const Sprite& skin) override;
};

class TentSkin : public TentSkinOf<Step2Controller> {};

}  // namespace Level5::SecondTent::Step2

namespace Level5::ThirdTent::Step1 {

class Step1Controller : public SkinPicker {
 public:
  static inline Ref<Step1Controller> Ins;

 protected:
  int TentIndex() const override { return 2; }
  bool TakeOwnSlot() override { return TakeSlot(Ins); }
  void ShowPreview(const Sprite& skin) override;
  // Hands the skin on in place of the base class's call to ShowTent.
  void Accept() override;
};

class TentSkin : public TentSkinOf<Step1Controller> {};

}  // namespace Level5::ThirdTent::Step1
