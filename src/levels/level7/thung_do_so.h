#pragma once

#include <array>
#include <vector>

#include "engine/prelude.h"
#include "levels/level7/item_kinds.h"

namespace Level7 {

// The looks of the two boxes and their ornaments; a settings asset. Entry 0 must be the red box
// and entry 1 the pink one, since the conveyor's records take their colour from the position.
struct ThungDoSO {
  struct ThungDoBase {
    void Describe(Fields& fields);

    // In kind order, as a box slot and the decoration strip show them.
    std::array<Sprite, kKindCount> SlotSprites() const;
    // In kind order, as they ride the conveyor.
    std::array<Sprite, kKindCount> OnBoardSprites() const;

    Level7::ItemColorsEnum ItemColorsEnum = Level7::ItemColorsEnum::DO;
    Sprite thungDo;
    Sprite chuong, bong, sao, non, tat, no;
    Sprite chuongOnBoard, bongOnBoard, saoOnBoard, nonOnBoard, tatOnBoard, noOnBoard;
  };

  void Describe(Fields& fields);

  std::vector<ThungDoBase> thungDoBaseList;
};

// One kind of ornament still to be sorted.
struct ThungDoPrefs {
  ThungDoPrefs(ItemColorsEnum color, ItemTrongThungDoTypeEnum type, Sprite itemSprite)
      : Color(color), Type(type), ItemSprite(std::move(itemSprite)) {}

  ItemColorsEnum Color;
  ItemTrongThungDoTypeEnum Type;
  Sprite ItemSprite;
};

}  // namespace Level7
