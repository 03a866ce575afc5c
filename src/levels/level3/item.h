/*
 * Declares the dish on a table slot, from raw to eaten. Its owner calls Init, Setup with a picture
 * and CountdownTime; the pointer handlers take over once finishedCooking is true. The flags form
 * the life of the dish: Init clears them, the end of cooking sets finishedCooking, and
 * SetHasBeenEaten closes it to further touches.
 */
#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace Level3 {

class Character;

// The dish on a table slot: it cooks through its pictures, and once served the child drags it to
// its customer.
class Item : public Component, public PressHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  int Id() const { return _id; }
  bool FinishedCooking() const { return finishedCooking; }
  bool HasBeenEaten() const { return hasBeenEaten; }
  void SetHasBeenEaten(bool eaten) { hasBeenEaten = eaten; }
  Ref<SceneObject> DefaultParent() const { return _defaultParent; }
  Ref<SceneObject> DragParent() const { return _dragParent; }
  Ref<Image> GetImage() const { return image; }
  Ref<CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }

  void Init();
  void Setup(const Sprite& itemSprite);
  // Only the first call cooks.
  void CountdownTime(const std::vector<Sprite>& itemProcessImages);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  // Both flags matter: a raw dish cannot be picked up, and an eaten one no longer follows the
  // pointer.
  bool CanBeTouched() const { return finishedCooking && !hasBeenEaten; }
  void ResetPos();
  void ShowSparkle(bool shown);

  Ref<Image> image;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _defaultParent;
  Ref<SceneObject> _dragParent;
  Vec3 _defaultPos;
  Ref<SceneObject> _process;
  Ref<RectTransform> _processMask;
  Ref<SceneObject> _done;
  Ref<Character> _character;
  Ref<SceneObject> _sparkleYellowPrefab;
  // Found by Init under _processMask, not bound as a field.
  Ref<RectTransform> _fillBar;
  int _id = 0;
  // True from the start of a drag until the move home has ended, not just while the pointer is
  // down.
  bool isDrag = false;
  bool finishedCooking = false;
  bool hasBeenEaten = false;
  bool _isAllowPointerDown = false;
  int _cookingTime = 0;
};

}  // namespace Level3
