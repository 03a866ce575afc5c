#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level8 {

// The pictures of every snowman part. Entry i of a list belongs to item i of its strip.
struct SnowManSO {
  struct BodyPart {
    void Describe(Fields& fields) { fields.Required("body", body); }
    Sprite body;
  };
  struct HeadPart {
    void Describe(Fields& fields) { fields.Required("head", head); }
    Sprite head;
  };
  struct NosePart {
    void Describe(Fields& fields) { fields.Required("nose", nose); }
    Sprite nose;
  };
  struct EyePart {
    void Describe(Fields& fields) { fields.Required("eye", eye); }
    std::vector<Sprite> eye;
  };
  struct MouthPart {
    void Describe(Fields& fields) { fields.Required("mouth", mouth); }
    std::vector<Sprite> mouth;
  };
  struct ScarfPart {
    void Describe(Fields& fields) { fields.Required("scarf", scarf); }
    std::vector<Sprite> scarf;
  };
  // The strip shows the pair; the snowman wears a left and a right one.
  struct HandPart {
    void Describe(Fields& fields);
    void OnFieldsBound() const;
    std::vector<Sprite> handOnBoard;
    std::vector<Sprite> leftHand;
    std::vector<Sprite> rightHand;
  };
  // The back is drawn behind the head, the front over it.
  struct HatPart {
    void Describe(Fields& fields);
    void OnFieldsBound() const;
    std::vector<Sprite> hatBack;
    std::vector<Sprite> hatFront;
  };
  struct ShirtNutPart {
    void Describe(Fields& fields) { fields.Required("shirtNut", shirtNut); }
    std::vector<Sprite> shirtNut;
  };

  void Describe(Fields& fields);

  BodyPart bodyPart;
  HeadPart headPart;
  NosePart nosePart;
  EyePart eyePart;
  MouthPart mouthPart;
  ScarfPart scarfPart;
  HandPart handPart;
  HatPart hatPart;
  ShirtNutPart shirtNutPart;
};

}  // namespace Level8
