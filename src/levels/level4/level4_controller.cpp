/*
 * Takes the level from its start to the first round of food. Init connects the pick and drag
 * events, marks the cloths already owned and brings in the cloth strip; an accepted pick then
 * replaces the large preview, and the accept button's callback moves on to the table scene, whose
 * last step is ShowFoodOnTable. Tweens and delays set the pace, so steps hand over through
 * callbacks. _chosenTableClothId holds the current pick, -1 before the first, and
 * _allowChooseTableCloth keeps picks out until the strip has arrived.
 */
#include "levels/level4/level4_controller.h"

#include "levels/level4/character.h"
#include "levels/level4/table_cloth.h"
#include "shell/kit/reward_stars.h"
#include "shell/kit/unlock_entry.h"

namespace Level4 {
namespace {

constexpr Vec2 kStripHidden{0, -500};
constexpr float kStripDelay = 0.8f;
constexpr float kStripSlideSeconds = 0.5f;

constexpr Color kPickedThumbnail{0.5f, 0.5f, 0.5f, 1};
constexpr Color kThumbnail{1, 1, 1, 1};
constexpr float kClothFadeSeconds = 1.5f;
constexpr float kWipeX = 1600;
constexpr float kWipeSeconds = 1.5f;
constexpr float kWipeAlpha = 0.8f;
// A tenth of the wipe, 0.15 s. WipeChosenPicture fades the ruler in over one such part and out
// over two, so in a wipe of 1.5 s the ruler starts to vanish after 1.2 s and is gone as its slide
// ends.
constexpr float kWipeFadeSeconds = kWipeSeconds / 10;

constexpr float kRunSeconds = 1.5f;
constexpr float kSeatedPause = 1;
constexpr float kLevelDropY = -200;
constexpr float kLevelDropSeconds = 0.5f;
constexpr Vec2 kBowlStart{0, -300};
constexpr Vec2 kBowlRest{0, -200};
constexpr float kBowlJumpHeight = 200;
constexpr float kBowlJumpSeconds = 0.5f;
constexpr float kBowlFadeSeconds = 0.1f;
constexpr float kBeforeFirstRound = 1;

}  // namespace

void Level4_Controller::Describe(Fields& fields) {
  fields.Required("_chooseTableClothPanel", _chooseTableClothPanel);
  fields.Required("_gameplayPanel", _gameplayPanel);
  fields.Required("_chosenTableCloth", _chosenTableCloth);
  fields.Required("_tableClothContainer", _tableClothContainer);
  fields.Required("_tableClothList", _tableClothList);
  fields.Required("_blankRuler", _blankRuler);
  fields.Required("_acceptButton", _acceptButton);
  fields.Required("_bowlGO", _bowlGO);
  fields.Required("_tableGO", _tableGO);
  fields.Required("_foodSpawnPos", _foodSpawnPos);
  fields.Required("_foodList", _foodList);
  fields.Required("_dropFoodList", _dropFoodList);
  fields.Required("_donutFoodController", _donutFoodController);
  fields.Required("_waterMelonFoodController", _waterMelonFoodController);
  fields.Required("_milkFoodController", _milkFoodController);
  fields.Required("_cakeFoodController", _cakeFoodController);
  fields.Required("_starContainer", _starContainer);
  fields.Required("_starPosContainer", _starPosContainer);
  // The gameplay scene's star counter, when the level does not name one.
  fields.Optional("_starCountGO", _starCountGO);
  fields.Required("_milkSprite", _milkSprite);
  fields.Required("_donutSprite", _donutSprite);
  fields.Required("_watermelonSprite", _watermelonSprite);
  fields.Required("_cakeTobrikSprite", _cakeTobrikSprite);
  fields.Required("_cakeMerinSprite", _cakeMerinSprite);
  fields.Required("_cakeJuvSprite", _cakeJuvSprite);
  fields.Required("_characters", _characters);
  fields.Required("_startPosList", _startPosList);
  fields.Required("_endPosList", _endPosList);
  fields.Required("_tableClothSO", _tableClothSO);
}

void Level4_Controller::Init() {
  if (!_starCountGO) _starCountGO = StarCounterStar();
  _level = object().Parent();
  onClickChooseTableCloth.Add(this, &Level4_Controller::PickTableClotheById);
  onBeginDragFood.Add(this, &Level4_Controller::BeginDragFood);
  onEndDragFood.Add(this, &Level4_Controller::EndDragFood);
  onDropCharacter.Add(this, &Level4_Controller::DropCharacter);

  _allowChooseTableCloth = false;
  _chosenTableClothId = -1;
  _chosenTableCloth->object().Hide();
  _blankRuler->object().Hide();
  _currentFoodType.clear();
  checkItem = 0;
  _bowlGO->object().Hide();
  _tableGO->object().Hide();
  _starContainer->Hide();
  _level->rect().SetAnchoredPosition({0, 0});
  for (const Ref<Character>& character : _characters) character->CharacterThinking()->Hide();

  AcceptButton::SetClickAccept([this] { ShowGameplayPanel(); });
  // Ids come first because GetAllItemsExist looks each cloth up by id; without this step they
  // would all still be 0.
  SetIdForTableClothes();
  GetAllItemsExist();
  ShowChooseTableClothPanel();
}

void Level4_Controller::SetIdForTableClothes() {
  for (int i = 0; i < std::ssize(_tableClothList); ++i) _tableClothList[i]->SetId(i);
}

void Level4_Controller::GetAllItemsExist() {
  const UnlockEntry saved(TableCloth::kLevelId);
  for (const Ref<TableCloth>& cloth : _tableClothList) {
    if (!saved.Has(cloth->Id())) continue;
    cloth->SetIsUnlocked(true);
    cloth->object().Child(1)->Hide();
  }
}

void Level4_Controller::ShowChooseTableClothPanel() {
  _chooseTableClothPanel->Show();
  _gameplayPanel->Hide();
  _acceptButton->object().Hide();
  HideTableClothes();
  Delay(this, kStripDelay, [this] { ShowTableClothes(); });
}

void Level4_Controller::ShowTableClothes() {
  _tableClothContainer->Show();
  // Picks open only when the slide ends, 1.3 s after the panel appears: a 0.8 s delay and a 0.5 s
  // slide.
  AnchorMoveY(_tableClothContainer, 0, kStripSlideSeconds).OnComplete(this, [this] {
    _allowChooseTableCloth = true;
  });
}

void Level4_Controller::HideTableClothes() {
  _tableClothContainer->rect().SetAnchoredPosition(kStripHidden);
  _tableClothContainer->Hide();
}

void Level4_Controller::PickTableClotheById(Ref<SceneObject> tableClothGO) {
  const int id = tableClothGO->GetComponent<TableCloth>()->Id();
  // A second tap on the current cloth changes nothing, so its preview is not restarted.
  if (id == _chosenTableClothId || !_allowChooseTableCloth) return;

  tableClothGO->Child(2)->GetComponent<ParticleSystem>()->Play();
  _acceptButton->ShowAcceptButton();
  const int previous = std::exchange(_chosenTableClothId, id);

  // A new pick can arrive while the last preview still runs. Both sequences are targeted at their
  // image's transform and the delayed ruler fade at the controller's, so each must be killed
  // there, or old steps would go on changing the same images.
  Tweens::Kill(transform());
  Tweens::Kill(_chosenTableCloth->transform());
  Tweens::Kill(_blankRuler->transform());
  Tweens::Kill(*_chosenTableCloth);
  Tweens::Kill(*_blankRuler);

  const auto thumbnail = [this](int index) {
    return _tableClothList[index]->object().Child(0)->Child(0)->GetComponent<Image>();
  };
  thumbnail(id)->SetColor(kPickedThumbnail);
  // The first pick has -1 as the previous id and so has no thumbnail to restore. Going from cloth
  // 2 to cloth 0 darkens 0 and gives 2 its full colour back.
  if (previous >= 0 && previous < std::ssize(_tableClothList)) {
    thumbnail(previous)->SetColor(kThumbnail);
  }
  ShowChosenPicture(id);
  WipeChosenPicture();
}

// The id is used directly as an index, so the sprite list must follow the order of
// _tableClothList; at() throws if it is too short. The alpha is cleared before the picture is
// shown, so that the new cloth fades in from nothing.
void Level4_Controller::ShowChosenPicture(int id) {
  Sequence(this)
      .Call([this, id] {
        _chosenTableCloth->SetAlpha(0);
        _chosenTableCloth->SetSprite(_tableClothSO->tableCloth.tableClothSpriteList.at(id));
        _chosenTableCloth->object().Show();
      })
      .Append(Fade(_chosenTableCloth, 1, kClothFadeSeconds))
      .SetTarget(&_chosenTableCloth->transform());
}

void Level4_Controller::WipeChosenPicture() {
  Sequence(this)
      .Call([this] {
        _blankRuler->SetAlpha(0);
        _blankRuler->rect().SetAnchoredPosition({0, 0});
        _blankRuler->object().Show();
        // On the controller's transform, so that the next pick stops it.
        Delay(this, kWipeSeconds - 2 * kWipeFadeSeconds, [this] {
          Fade(_blankRuler, 0, 2 * kWipeFadeSeconds);
        }).SetTarget(&transform());
      })
      .Append(AnchorMoveX(_blankRuler, kWipeX, kWipeSeconds))
      .Join(Fade(_blankRuler, kWipeAlpha, kWipeFadeSeconds))
      .SetTarget(&_blankRuler->transform());
}

void Level4_Controller::ShowGameplayPanel() {
  Sequence(this)
      .Call([this] {
        _acceptButton->object().Hide();
        HideTableClothes();
        _chooseTableClothPanel->Hide();
        _gameplayPanel->Show();
        _bowlGO->rect().SetAnchoredPosition(kBowlStart);
        _bowlGO->SetAlpha(0);
        _chosenTableCloth->object().Child(1)->Hide();
        for (int i = 0; i < std::ssize(_characters); ++i) {
          // Start and end places are matched to friends by index, so both lists need an entry for
          // every friend.
          _characters[i]->MoveCharacterToPos(_startPosList[i], _endPosList[i], kRunSeconds, i == 1);
        }
      })
      .Wait(kRunSeconds + kSeatedPause)
      .Append(AnchorMoveY(_level, kLevelDropY, kLevelDropSeconds))
      .Wait(kLevelDropSeconds)
      .Call([this] { _bowlGO->object().Show(); })
      .Append(AnchorJump(_bowlGO, kBowlRest, kBowlJumpHeight, 1, kBowlJumpSeconds))
      .Join(Fade(_bowlGO, 1, kBowlFadeSeconds))
      .Call([this] { _bowlGO->object().Child(2)->GetComponent<ParticleSystem>()->Play(); })
      .Wait(kBeforeFirstRound)
      .Call([this] { ShowFoodOnTable(); });
}

}  // namespace Level4
