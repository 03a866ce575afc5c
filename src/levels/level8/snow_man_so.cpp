/*
 * Binds the sprite lists of the snowman parts to their data fields and checks the lists that are
 * used side by side. Hands and hats spread one item over several lists, so an index that is valid
 * in one must be valid in the others.
 */
#include "levels/level8/snow_man_so.h"

#include <stdexcept>

namespace Level8 {

void SnowManSO::HandPart::Describe(Fields& fields) {
  fields.Required("handOnBoard", handOnBoard);
  fields.Required("leftHand", leftHand);
  fields.Required("rightHand", rightHand);
}

void SnowManSO::HandPart::OnFieldsBound() const {
  // Four hands on the board with three left ones throw; three empty lists pass.
  if (leftHand.size() != handOnBoard.size() || rightHand.size() != handOnBoard.size()) {
    throw std::invalid_argument("expected as many left and right hands as hands on the board");
  }
}

void SnowManSO::HatPart::Describe(Fields& fields) {
  fields.Required("hatBack", hatBack);
  fields.Required("hatFront", hatFront);
}

void SnowManSO::HatPart::OnFieldsBound() const {
  if (hatBack.size() != hatFront.size()) {
    throw std::invalid_argument("expected a back for every hat front");
  }
}

void SnowManSO::Describe(Fields& fields) {
  fields.Required("bodyPart", bodyPart);
  fields.Required("headPart", headPart);
  fields.Required("nosePart", nosePart);
  fields.Required("eyePart", eyePart);
  fields.Required("mouthPart", mouthPart);
  fields.Required("scarfPart", scarfPart);
  fields.Required("handPart", handPart);
  fields.Required("hatPart", hatPart);
  fields.Required("shirtNutPart", shirtNutPart);
}

}  // namespace Level8
