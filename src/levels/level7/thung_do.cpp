/*
 * Decides what happens to an ornament dropped on a box. OnDrop checks that the box is open and the
 * colour fits, finds the slot, reports the kind to the controller and, if the slot is still empty,
 * flies the ornament in through TakeIntoSlot. A refused ornament is left untouched here, and its
 * own OnEndDrag makes it fall away.
 */
#include "levels/level7/thung_do.h"

#include <array>

#include "engine/particles/particle_system.h"
#include "levels/level7/level7_controller.h"
#include "levels/level7/thung_do_part.h"
#include "shell/audio/audio_manager.h"

namespace Level7 {
namespace {

constexpr float kSlotFadeSeconds = 0.5f;
constexpr float kOpenDelay = 0.6f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kFilledPulseScale = 1.2f;
constexpr float kFilledPulseSeconds = 0.1f;

}  // namespace

void ThungDo::Describe(Fields& fields) {
  fields.Optional("_itemColorsEnum", _itemColorsEnum);
  fields.Required("_itemList", _itemList);
  fields.Optional("IndexReadyPos", IndexReadyPos);
}

void ThungDo::Setup(ItemColorsEnum itemColorsEnum, const Sprite& thung, const Sprite& chuong,
                    const Sprite& bong, const Sprite& sao, const Sprite& non, const Sprite& tat,
                    const Sprite& no) {
  _itemColorsEnum = itemColorsEnum;
  object().Child(0)->GetComponent<Image>()->SetSprite(thung);
  const std::array filled{chuong, bong, sao, non, tat, no};
  // Sprites go to slots by position while SlotOf searches by name, so the slots' order and names
  // must agree.
  for (std::size_t i = 0; i < _itemList.size() && i < filled.size(); ++i) {
    _itemList[i]->Child(0)->GetComponent<Image>()->SetSprite(filled[i]);
  }
}

void ThungDo::MoveToReadyPos() {
  for (const auto& slot : _itemList) Fade(slot->GetComponent<Image>(), 1, kSlotFadeSeconds);
  // Drops are let in 0.1 s after the 0.5 s fade has ended.
  Delay(this, kOpenDelay, [this] { _isAllowedDrop = true; });
}

void ThungDo::OnDrop(const PointerEvent& eventData) {
  if (!_isAllowedDrop || !eventData.pointerDrag) return;
  const Ref<ThungDoPart> item = eventData.pointerDrag->GetComponent<ThungDoPart>();
  if (!item || item->ItemColorEnum != _itemColorsEnum) return;
  const Ref<SceneObject> slot = SlotOf(item->ItemTrongThungDoTypeEnum);
  // Without a slot of the matching name the record stays, and the conveyor goes on sending that
  // kind.
  if (!slot) return;

  // The record goes even when the slot is filled, so the sorting can always end.
  Level7_Controller::Ins->RemoveItem(item->ItemTrongThungDoTypeEnum, _itemColorsEnum);
  const Ref<SceneObject> filledLook = slot->Child(0);
  if (filledLook->IsActive()) return;
  TakeIntoSlot(*item, filledLook);
}

// The slot counts as filled only when the ornament lands, so a second one dropped during the
// flight is taken as well.
void ThungDo::TakeIntoSlot(ThungDoPart& item, Ref<SceneObject> filledLook) {
  // The lock comes before the flight: OnEndDrag would otherwise find the ornament not taken and
  // start its fall against this move.
  item.IsOnRightPos();
  PlayRightSFX();
  const Ref<SceneObject> flying = item.object();
  Move(flying, filledLook->transform().Position(), kFlightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [flying, filledLook] {
        flying->Destroy();
        filledLook->Show();
        Scale(filledLook, kFilledPulseScale, kFilledPulseSeconds).SetLoops(2, LoopType::Yoyo);
        filledLook->Child(0)->GetComponent<ParticleSystem>()->Play();
      });
}

Ref<SceneObject> ThungDo::SlotOf(ItemTrongThungDoTypeEnum kind) const {
  // The argument only selects the overload that lists the kinds; its value then serves as the
  // index, so SAO, value 2, finds the slot named "SAO".
  const auto names = EnumNames(kind);
  const auto index = static_cast<std::size_t>(kind);
  if (index >= names.size()) return {};
  for (const auto& slot : _itemList) {
    if (slot->Name() == names[index]) return slot;
  }
  return {};
}

void ThungDo::PlayRightSFX() {
  const int r = Random::Range(0, 3);
  AudioManager::PlayButtonSFX();
  if (r == 0) {
    AudioManager::PlayILikeItGirlVoice();
  } else if (r == 1) {
    AudioManager::PlayILikeItBoyVoice();
  } else {
    AudioManager::PlayTobrikKhen();
  }
}

}  // namespace Level7
