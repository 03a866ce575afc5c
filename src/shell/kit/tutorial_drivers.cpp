/*
 * Points the shared tutorial hand at places in a level. Two drivers show a fixed hint when they
 * start, and the third shows hints on request. Each hint goes through the one TutorialManager, so
 * StopTurtorial reaches them all.
 */
#include "shell/kit/tutorial_drivers.h"

#include <stdexcept>

#include "toolkit/tutorial/tutorial_manager.h"

using ORU::Tutorial::TutorialManager;

namespace {

constexpr bool kRightHand = true;

void ShowTap(TransformOf target) {
  TutorialManager::Instance().StartPointer(target->Position(), kRightHand);
}

void ShowDrag(TransformOf from, TransformOf to) {
  TutorialManager::Instance().StartPointer(from->Position(), to->Position(), kRightHand);
}

// The null test has to come first, as the second half reads through the reference.
bool IsShown(Ref<Transform> place) { return place && place->object().IsActiveInHierarchy(); }

}  // namespace

void TurtorialDriver::StopTurtorial() { TutorialManager::Instance().Stop(); }

void DragDropTurtorial::Describe(Fields& fields) { fields.Required("pos", pos); }

void DragDropTurtorial::OnFieldsBound() {
  // Start reads both entries without a check of its own, so a wrong count has to be refused here.
  if (pos.size() != 2) throw std::invalid_argument("expected 'pos' to hold a start and an end");
}

void DragDropTurtorial::Start() { ShowDrag(pos[0], pos[1]); }

void PointToObjectTurtorial::Describe(Fields& fields) { fields.Optional("_pointTo", _pointTo); }

void PointToObjectTurtorial::Start() { ShowTap(_pointTo ? *_pointTo : object()); }

void GameTurtorialManagers::SetUpPosDragAndDropTut(Ref<Transform> pos0, Ref<Transform> pos1,
                                                   float /*delayTime*/) {
  // Both ends must be visible, or the hand would point at nothing. On this path posList keeps the
  // ends of the drag before.
  if (!IsShown(pos0) || !IsShown(pos1)) return StopTurtorial();
  posList = {pos0, pos1};
  ShowDrag(pos0, pos1);
}

void GameTurtorialManagers::SetUpPosPointToGOTut(Ref<SceneObject> pointTo) {
  if (!pointTo || !pointTo->IsActiveInHierarchy()) return StopTurtorial();
  ShowTap(pointTo);
}
