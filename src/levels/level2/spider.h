#pragma once

#include "engine/animation/clip_animation.h"
#include "engine/prelude.h"

namespace Level2 {

// The spider's countdown and its visit. The count falls once a second while nobody is catching
// and rises while a catch goes on; at 0 the spider drops on its thread, sways and climbs back,
// and the butterflies keep off the screen meanwhile. Its object is the point the thread hangs
// from: child 0 is the thread, child 1 the body.
class Spider : public Component {
 public:
  // Brings the spider down, when the count has run out and nobody is catching.
  void CallSpider();
  // Ten seconds more when 15 or fewer are left, and a tick.
  void AddMoreTime();
  void ResetCountDownTimeSpider();
  // One step of the count now, and a chain of further steps, one a second.
  void CountDownTimeSpider();

  int CountDownTime() const { return _countDownTime; }

 protected:
  void Start() override;
  void FixedUpdate() override { CowebFollowSpider(); }

 private:
  bool IsOut() const;
  void SpiderRotationIdle();
  void ResetSpider();
  void CowebFollowSpider();

  Ref<SceneObject> _coweb;
  Ref<SceneObject> _spider;
  Ref<ClipAnimation> _spiderAnimation;
  Vec2 _spiderDefaultPos{0, -850};
  int _countDown = 20;
  int _countDownTime = 20;
};

}  // namespace Level2
