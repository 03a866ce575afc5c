/*
 * Binds the fields of the box entries and hands out their sprites as arrays in kind order. The
 * controller casts an array index straight to ItemTrongThungDoTypeEnum, so both arrays must follow
 * that enum's order.
 */
#include "levels/level7/thung_do_so.h"

namespace Level7 {

void ThungDoSO::ThungDoBase::Describe(Fields& fields) {
  fields.Required("ItemColorsEnum", ItemColorsEnum);
  fields.Required("thungDo", thungDo);
  fields.Required("chuong", chuong);
  fields.Required("bong", bong);
  fields.Required("sao", sao);
  fields.Required("non", non);
  fields.Required("tat", tat);
  fields.Required("no", no);
  fields.Required("chuongOnBoard", chuongOnBoard);
  fields.Required("bongOnBoard", bongOnBoard);
  fields.Required("saoOnBoard", saoOnBoard);
  fields.Required("nonOnBoard", nonOnBoard);
  fields.Required("tatOnBoard", tatOnBoard);
  fields.Required("noOnBoard", noOnBoard);
}

std::array<Sprite, kKindCount> ThungDoSO::ThungDoBase::SlotSprites() const {
  // A sprite left out here would still compile, with a default Sprite in the last place.
  return {chuong, bong, sao, non, tat, no};
}

std::array<Sprite, kKindCount> ThungDoSO::ThungDoBase::OnBoardSprites() const {
  return {chuongOnBoard, bongOnBoard, saoOnBoard, nonOnBoard, tatOnBoard, noOnBoard};
}

void ThungDoSO::Describe(Fields& fields) { fields.Required("thungDoBaseList", thungDoBaseList); }

}  // namespace Level7
