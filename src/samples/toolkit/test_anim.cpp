/*
 * Plays a chosen animation through the object's Spine controller whenever a configured key goes
 * down.
 */
#include "samples/toolkit/test_anim.h"

#include <cctype>

namespace ORU::Animation {

void TestAnim::Describe(Fields& fields) {
  fields.Required("anim", _anim);
  fields.Optional("key", _key, [](const DataNode& node) {
    if (node.AsString().size() != 1) node.Fail("expected the one character of a key");
    // Upper case lets "r" and "R" name the same key. The unsigned cast is needed because toupper
    // is undefined for negative char values.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(node.AsString().front())));
  });
}

void TestAnim::Start() {
  _spineControl = GetComponent<AnimationSpineController>();
  _spineControl->InitValue();
}

void TestAnim::Update() {
  if (Input::KeyWentDown(_key)) _spineControl->PlayAnimation(_anim, true);
}

}  // namespace ORU::Animation
