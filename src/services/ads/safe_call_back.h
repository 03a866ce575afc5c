#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "engine/prelude.h"

namespace ORU::Ads {

// The base of the advert back-ends: a queue that any thread may fill and the main loop drains.
class SafeCallBack : public Component {
 public:
  // After that many seconds of real time; a delay of 0 means the next drain.
  void DelayCallback(float delayTime, Callback callback);

 protected:
  // From any thread.
  void SafeCallback(Callback callback) { safeCallback->Push(std::move(callback)); }

  // Makes a handler for another thread, whose calls only queue `steps`. It holds the queue and not
  // the component, so a late event does no harm.
  template <class Steps>
  auto OnMainLoop(Steps steps) const {
    return [queue = safeCallback, steps](auto... arguments) {
      queue->Push([steps, arguments...] { steps(arguments...); });
    };
  }

  void Update() override;

 private:
  class Queue {
   public:
    void Push(Callback action);
    // Empty when the queue is.
    Callback Pop();

   private:
    std::mutex _mutex;
    std::deque<Callback> _actions;
  };

  static Routine IEDelayCallback(float delayTime, Callback callback);

  const std::shared_ptr<Queue> safeCallback = std::make_shared<Queue>();
};

}  // namespace ORU::Ads
