/*
 * Plays sample hints with the tutorial's pointer. Start lets the subclass begin its hint, then
 * makes a click on `btn` stop the tutorial. The two-point demos refuse any number of points but
 * two, so the indices 0 and 1 used here stay in range.
 */
#include "samples/toolkit/tutorial_demos.h"

#include "toolkit/tutorial/tutorial_manager.h"

namespace ORU::Tutorial {
namespace {

constexpr float kMoveTime = 2;

}  // namespace

void HintDemo::Start() {
  StartHint();
  btn->onClick.Add(this, [] { TutorialManager::Instance().Stop(); });
}

void TwoPointHintDemo::Describe(Fields& fields) {
  HintDemo::Describe(fields);
  fields.Required("pos", pos);
}

void TwoPointHintDemo::OnFieldsBound() {
  if (pos.size() != 2) throw std::invalid_argument("expected two points in 'pos'");
}

void Demo1::StartHint() { TutorialManager::Instance().StartPointer(PositionOf(btn), true); }

void Demo2::StartHint() {
  TutorialManager::Instance().StartPointer(btn, true);
  MoveTo(0);
}

void Demo2::MoveTo(int index) {
  Move(btn, PositionOf(pos[index]), kMoveTime).OnComplete(this, [this, index] {
    // The index swaps, 0 to 1 and 1 to 0, so each finished move starts the opposite one.
    MoveTo(1 - index);
  });
}

void Demo3::StartHint() {
  TutorialManager::Instance().StartPointer(PositionOf(pos[0]), PositionOf(pos[1]), true);
}

}  // namespace ORU::Tutorial
