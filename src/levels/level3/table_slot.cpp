/*
 * Runs one grill place: trigger calls note which bottle is over the dish and start its pour and
 * the cooking, while Update times how long the wanted one stays. After three seconds it asks for
 * the next sauce and pays a star. The two sides meet in _nowSource, _sourceIsInside and
 * _countTimeLeft. Contacts have no effect until SetIsInPos(true) has marked a dish in place.
 */
#include "levels/level3/table_slot.h"

#include "levels/level3/character.h"
#include "levels/level3/item.h"
#include "levels/level3/level3_controller.h"
#include "levels/level3/source.h"
#include "shell/audio/audio_manager.h"
#include "shell/gameplay/star_increase.h"

namespace Level3 {
namespace {

constexpr float kHoldSeconds = 3;
constexpr float kStarHopPower = 2;
constexpr float kStarHopSeconds = 0.5f;
constexpr float kStarFlightSeconds = 0.5f;
constexpr float kStarFadeDelay = 0.4f;
constexpr float kStarFadeSeconds = 0.1f;
constexpr const char* kSourceTag = "SOURCE";

}  // namespace

void TableSlot::Describe(Fields& fields) {
  fields.Required("_character", _character);
  fields.Required("_itemSO", _itemSO);
}

void TableSlot::Awake() { _dish = object().Child(0)->GetComponent<Item>(); }

void TableSlot::Start() {
  _countTimeDefault = _countTimeLeft = kHoldSeconds;
  _countingStay = 0;
  _sourceIndex = -1;
  _sourceIsInside = _isInPos = false;
  StarHolder().Hide();
  GetComponent<Image>()->SetRaycastTarget(false);
}

void TableSlot::Init(std::vector<int> sourceNeedList, std::vector<Sprite> foodProcessList) {
  _countingStay = 0;
  _sourceIndex = 0;
  _sourceIsInside = _isInPos = false;
  StarHolder().Hide();
  _sourceNeedList = std::move(sourceNeedList);
  _foodProcessList = std::move(foodProcessList);
  GetComponent<Image>()->SetRaycastTarget(false);
}

void TableSlot::ChangeSource() {
  std::vector<int>& needs = _sourceNeedList;
  if (needs.empty()) {
    _sourceIndex = kNoSource;
    _character->Thinking()->Hide();
    return;
  }
  // pick is an index, not a sauce: needs {0, 2, 3} with pick 1 ask for sauce 2 and leave {0, 3}.
  // Erasing the entry keeps it from being asked for twice.
  const int pick = Random::Range(0, static_cast<int>(needs.size()));
  _sourceIndex = needs[pick];
  _character->WantSomethingOnlyChangeImage(_itemSO->_sourceItemList.at(_sourceIndex).sourceSprite);
  needs.erase(needs.begin() + pick);
}

Ref<Source> TableSlot::PouringBottle(Collider2D& other) const {
  if (other.Tag() != kSourceTag || !_isInPos) return nullptr;
  return other.GetComponent<Source>();
}

void TableSlot::OnTriggerStay(Collider2D& other) {
  const Ref<Source> bottle = PouringBottle(other);
  if (!bottle) return;
  // Stay repeats at each physics step; this flag starts the sound once per visit, until
  // OnTriggerExit clears it.
  if (_countingStay == 0) {
    _countingStay = 1;
    AudioManager::PlayDropSourceSound();
  }
  Item& dish = Dish();
  if (dish.object().IsActiveInHierarchy() && bottle->object().IsActiveInHierarchy()) {
    // An upright bottle is turned first and cooks when the turn ends. Later steps find it turning
    // or tilted and call StartCooking directly, so CountdownTime is called repeatedly for one
    // visit.
    if (bottle->IsUpright()) {
      bottle->TurnToPour(this, [this] { StartCooking(); });
    } else {
      StartCooking();
    }
    bottle->AddSourceEffect();
  }
  if (bottle->Id() == _sourceIndex) {
    _nowSource = bottle;
    _sourceIsInside = true;
  } else {
    // A wrong bottle still pours and cooks, but it refills the wait at each step, even while the
    // right one is also there.
    _countTimeLeft = _countTimeDefault;
  }
}

// A bottle that goes because its stage ends is left alone: only the slot's own state and the pour
// sound are undone.
void TableSlot::OnTriggerExit(Collider2D& other) {
  const Ref<Source> bottle = PouringBottle(other);
  if (!bottle) return;
  _sourceIsInside = false;
  _countingStay = 0;
  AudioManager::StopDropSourceSound();
  _countTimeLeft = _countTimeDefault;
  if (!bottle->object().IsActiveInHierarchy()) return;
  bottle->RemoveEffect();
  // A sweep quicker than the turn still pours.
  if (bottle->StandUpright()) StartCooking();
}

// A bottle can lie over two places, and leaving one cuts short a turn that the other began. A dish
// already eaten must not cook again out of sight: its friend would ask next stage for it.
void TableSlot::StartCooking() {
  if (Dish().object().IsActiveInHierarchy()) Dish().CountdownTime(_foodProcessList);
}

void TableSlot::Update() {
  const Item& dish = Dish();
  // A finished or eaten dish earns nothing, and the test for >= 0 shuts out both -1 and kNoSource.
  const bool counts = _sourceIsInside && _nowSource && _sourceIndex == _nowSource->Id() &&
                      _sourceIndex >= 0 && !dish.FinishedCooking() && !dish.HasBeenEaten();
  if (!counts) {
    _countTimeLeft = _countTimeDefault;
    return;
  }
  if (_countTimeLeft > 0) {
    _countTimeLeft -= Time::DeltaTime();
    return;
  }
  // With no needs left this sets kNoSource, which stops the counting, yet the sauce just held is
  // still paid below.
  ChangeSource();
  _countTimeLeft = _countTimeDefault;
  PayStar();
}

void TableSlot::PayStar() {
  SceneObject& holder = StarHolder();
  const Ref<Image> star = holder.Child(0)->GetComponent<Image>();
  holder.Show();
  const Vec3 home = holder.transform().Position();
  const Vec3 counter = Level3_Controller::Ins->StarPos()->transform().Position();
  // The star hops on the spot, then flies to the counter. Its fade starts 0.4 s into the 0.5 s
  // flight and lasts 0.1 s, so it vanishes on arrival.
  Sequence(star)
      .Append(Jump(star, star->transform().Position(), kStarHopPower, 1, kStarHopSeconds))
      .Append(Move(star, counter, kStarFlightSeconds)
                  .OnStart(star,
                           [star] {
                             Delay(star, kStarFadeDelay,
                                   [star] { Fade(star, 0, kStarFadeSeconds); });
                           }))
      .Call([star, home] {
        // The total rises only on landing. The star is then made opaque and put back at its holder
        // for the next payment.
        StarIncrease::IncreaseStar(1);
        Fade(star, 1, kStarFadeSeconds);
        star->transform().SetPosition(home);
        star->object().Parent()->Hide();
      });
}

}  // namespace Level3
