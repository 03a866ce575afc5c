#include "levels/level1/looping_go.h"

#include "levels/level1/level1_controller.h"

namespace Level1 {
namespace {

// A half comes back a little before it has wholly left, so that no gap opens between the two.
constexpr float kWrapOverlap = 20;

}  // namespace

void LoopingGO::HorizontalLoopingGO() {
  _cloneGO = Instantiate(object(), object().Parent());
  const Vec3 scale = transform().LocalScale();
  _cloneGO->transform().SetLocalScale({-scale.x, scale.y, scale.z});
  _cloneGO->SetSiblingIndex(object().SiblingIndex() + 1);
  _cloneGO->rect().SetAnchoredPosition({rect().SizeDelta().x, rect().AnchoredPosition().y});
  StartMove();
  _cloneGO->GetComponent<LoopingGO>()->StartMove();
}

Routine LoopingGO::FakeUpdated() {
  while (true) {
    MoveGO();
    ResetGO();
    co_yield NextFrame{};
  }
}

void LoopingGO::MoveGO() {
  // Without a running level, as when it is done, the layer stands still.
  const Level1_Controller* level = Level1_Controller::Ins.Get();
  if (!level || level->IsDone()) {
    _rigidbody2d->velocity = {};
    return;
  }
  _rigidbody2d->velocity = -Vec2(transform().Right()) * level->SpeedForce() * idleForce;
}

void LoopingGO::ResetGO() {
  const float width = rect().SizeDelta().x;
  const Vec2 anchored = rect().AnchoredPosition();
  if (anchored.x <= kWrapOverlap - width) rect().SetAnchoredPosition({width, anchored.y});
}

}  // namespace Level1
