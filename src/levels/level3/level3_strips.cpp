// The controller's six strips: each slides in when its phase begins, is filled with one piece per
// plate, and slides out when the phase ends.
#include "levels/level3/food.h"
#include "levels/level3/level3_controller.h"
#include "levels/level3/source.h"
#include "toolkit/uiextend/scroll_infinity.h"

namespace Level3 {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

// Sets the phase name as well as moving the strip, so it must run before UpdateAnotherScroll,
// which picks foods or bottles by that name.
void Level3_Controller::SlideIn(Ref<RectTransform> scroll, const char* stateName) {
  if (!scroll->object().IsActive()) scroll->object().Show();
  // Moves left by the strip's own width from where it stands: one 300 wide at x 300 ends at 0.
  // HideScroll adds the same width back, so a strip shown again must have been hidden by it in
  // between.
  AnchorMoveX(scroll, scroll->AnchoredPosition().x - scroll->Size().x, kSlideSeconds);
  _stateName = stateName;
}

void Level3_Controller::ShowFoodScrollTurtorial() {
  SlideIn(_foodScrollInfinityTurtorial.scroll, kFoodState);
  UpdateAnotherScroll(_foodScrollInfinityTurtorial.scroll, _foodScrollInfinityTurtorial.mask);
}

void Level3_Controller::ShowSourceScrollTurtorial() {
  SlideIn(_sourceScrollInfinityTurtorial.scroll, kSourceState);
  UpdateAnotherScroll(_sourceScrollInfinityTurtorial.scroll, _sourceScrollInfinityTurtorial.mask);
}

void Level3_Controller::ShowFoodScroll() {
  SlideIn(_foodScrollInfinity.scroll, kFoodState);
  UpdateFoodScroll();
}

void Level3_Controller::ShowSourceScroll() {
  SlideIn(_sourceScrollInfinity.scroll, kSourceState);
  UpdateAnotherScroll(_sourceScrollInfinity.scroll, _sourceScrollInfinity.mask);
}

void Level3_Controller::ShowFoodScrollState2() {
  SlideIn(_foodScrollInfinityState2.scroll, kFoodState);
  UpdateFoodScrollState2();
}

void Level3_Controller::ShowSourceScrollState2() {
  SlideIn(_sourceScrollInfinityState2.scroll, kSourceState);
  UpdateAnotherScroll(_sourceScrollInfinityState2.scroll, _sourceScrollInfinityState2.mask);
}

void Level3_Controller::UpdateFoodScroll() { FillFood(_foodScrollInfinity); }

void Level3_Controller::UpdateFoodScrollState2() { FillFood(_foodScrollInfinityState2); }

void Level3_Controller::UpdateAnotherScroll(Ref<RectTransform> scroll, Ref<SceneObject> mask) {
  const Strip strip{scroll, mask};
  // The phase decides the filling, not the strip; under any other name nothing is added.
  if (_stateName == kFoodState) {
    FillFood(strip);
  } else if (_stateName == kSourceState) {
    FillSources(strip);
  }
}

void Level3_Controller::FillFood(const Strip& strip) {
  const auto scrollInfinity = strip.scroll->GetComponent<ORU::UIExtend::ScrollInfinity>();
  const auto plates = strip.mask->Children();
  // The plate's position is also the food's id, so a mask may not have more plates than the asset
  // has foods, or FoodPictures throws.
  for (int i = 0; i < std::ssize(plates); ++i) {
    const auto food = Instantiate(_foodPrefab, _foodContainer)->GetComponent<Level3::Food>();
    food->Init(i, plates[i], _dragParent, scrollInfinity, FoodPictures(i).front(), _stateName);
    // Listed so that blocking and DestroyFood can find the piece wherever it is moved.
    _listFood.push_back(food);
  }
}

void Level3_Controller::FillSources(const Strip& strip) {
  const auto scrollInfinity = strip.scroll->GetComponent<ORU::UIExtend::ScrollInfinity>();
  const auto plates = strip.mask->Children();
  for (int i = 0; i < std::ssize(plates); ++i) {
    const auto bottle = Instantiate(_sourcePrefab, _sourceContainer)->GetComponent<Source>();
    // Locked sauces get a bottle too, only marked as such. With sauces 0 and 2 owned, bottles 0
    // and 2 are unlocked and bottle 1 is locked.
    const bool isUnlocked = std::ranges::count(_sourceExistList, i) > 0;
    bottle->Init(i, plates[i], _dragParent, scrollInfinity,
                 _itemSO->_sourceItemList.at(i).sourceSprite, _stateName, isUnlocked);
    // The tag is the phase name, which is the sauce phase whenever bottles are made.
    bottle->object().SetTag(_stateName);
    _listSource.push_back(bottle);
  }
}

void Level3_Controller::HideScroll(Ref<RectTransform> scroll) {
  // The opposite of SlideIn: moves right by the strip's width.
  AnchorMoveX(scroll, scroll->AnchoredPosition().x + scroll->Size().x, kSlideSeconds)
      .OnComplete(scroll, [scroll] {
        // Hidden only when the slide is over, or it would vanish before moving out. The callback
        // keeps its own copy of the reference, since the method has returned by then.
        if (scroll->object().IsActive()) scroll->object().Hide();
      });
}

}  // namespace Level3
