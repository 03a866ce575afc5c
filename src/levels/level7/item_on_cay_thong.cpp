/*
 * Fills the tree one place at a time. ShowItem closes the tree to further drops, grows a random
 * free place into view and leaves the rest to Pop, which takes that place off the free list and
 * reopens the tree. After the last place the tree stays closed and the win follows instead.
 */
#include "levels/level7/item_on_cay_thong.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "levels/level7/level7_controller.h"
#include "shell/audio/audio_manager.h"

namespace Level7 {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kWinDelay = 1.5f;
constexpr int kFinishEffectChild = 2;

}  // namespace

void ItemOnCayThong::Describe(Fields& fields) {
  fields.Required("_itemOnCayThongList", _itemOnCayThongList);
}

void ItemOnCayThong::Start() {
  _isAllowDrop = true;
  _itemCounting = -1;
  _countAllItems = static_cast<int>(_itemOnCayThongList.size());
}

void ItemOnCayThong::ShowItem(const Sprite& itemSprite) {
  if (!_isAllowDrop) return;
  _isAllowDrop = false;
  // With three places the accepted drops count 0, 1, 2, and Pop wins at 2. An empty list stops
  // here at 0 >= 0, before Random::Pick.
  if (++_itemCounting >= _countAllItems) return;

  const Ref<SceneObject> slot = Random::Pick(_itemOnCayThongList);
  slot->GetComponent<Image>()->SetSprite(itemSprite);
  slot->transform().SetLocalScale(0);
  slot->Show();
  slot->Child(0)->GetComponent<ParticleSystem>()->Play();
  Sequence(this)
      .Append(Scale(slot, kPopScale, kPopSeconds))
      .Append(Scale(slot, 1, kPopSeconds))
      .Call([this, slot] { Pop(slot); });
}

void ItemOnCayThong::Pop(Ref<SceneObject> slot) {
  AudioManager::PlayAcceptButton();
  std::erase(_itemOnCayThongList, slot);
  if (_itemCounting < _countAllItems - 1) {
    _isAllowDrop = true;
    return;
  }
  object().Child(kFinishEffectChild)->GetComponent<ParticleSystem>()->Play();
  Delay(this, kWinDelay, [] { Level7_Controller::Ins->DoneLevel(); });
}

}  // namespace Level7
