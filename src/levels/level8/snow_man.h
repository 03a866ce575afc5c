#pragma once

#include <vector>

#include "engine/prelude.h"
#include "levels/level8/snow_man_part_enums.h"

namespace Level8 {

// The snowman that the child dresses. A dragged part shows on him as a pulsing preview; a dropped
// part is applied, and body, head and nose are kept at once. The other kinds stay open to another
// choice until the step is confirmed.
class SnowMan : public Component {
 public:
  void Describe(Fields& fields) override;

  // `partBackSprite` is the right hand or the hat's back, and empty for the other kinds.
  void BodyPartIdleAnim(SnowManPartEnums partEnum, Sprite partFrontSprite,
                        Sprite partBackSprite = {});
  void OnDrop(Ref<SceneObject> droppedGO);
  // A part of that kind was let go beside him.
  void StopIdle(SnowManPartEnums partEnum);

  // Parts dropped on him since the step began.
  int Count() const { return _count; }
  void SetCount(int count) { _count = count; }

  bool IsHatDone() const { return _isHatDone; }
  void SetIsHatDone(bool done) { _isHatDone = done; }
  bool IsMouthDone() const { return _isMouthDone; }
  void SetIsMouthDone(bool done) { _isMouthDone = done; }
  bool IsEyeDone() const { return _isEyeDone; }
  void SetIsEyeDone(bool done) { _isEyeDone = done; }
  bool IsShirtNutDone() const { return _isShirtNutDone; }
  void SetIsShirtNutDone(bool done) { _isShirtNutDone = done; }
  bool IsHandDone() const { return _isHandDone; }
  void SetIsHandDone(bool done) { _isHandDone = done; }
  bool IsScarfDone() const { return _isScarfDone; }
  void SetIsScarfDone(bool done) { _isScarfDone = done; }

 protected:
  void Start() override;

 private:
  // The pictures of one kind: one, or two for buttons, hands and hats (front first).
  std::vector<Ref<Image>> PicturesOf(SnowManPartEnums partEnum) const;
  bool& DoneFlag(SnowManPartEnums partEnum);
  void ApplyChoice(SnowManPartEnums partEnum);

  Ref<Image> hatFront;
  Ref<Image> hatBack;
  Ref<Image> body;
  Ref<Image> head;
  Ref<Image> mouth;
  Ref<Image> nose;
  Ref<Image> eye;
  Ref<Image> shirtNut0;
  Ref<Image> shirtNut1;
  Ref<Image> handLeft;
  Ref<Image> handRight;
  Ref<Image> scarf;

  bool _isHatDone = false;
  bool _isBodyDone = false;
  bool _isHeadDone = false;
  bool _isMouthDone = false;
  bool _isNoseDone = false;
  bool _isEyeDone = false;
  bool _isShirtNutDone = false;
  bool _isHandDone = false;
  bool _isScarfDone = false;
  int _count = 0;
  Sprite _curSprite0;
  Sprite _curSprite1;
};

}  // namespace Level8
