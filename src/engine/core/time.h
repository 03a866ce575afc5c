#pragma once

#include <cstdint>

namespace Engine {

// Game time follows the time scale; real ("unscaled") time does not. Both are handed in by the
// host, frame by frame.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long stall counts as a frame of this length.
  static constexpr float kMaxDeltaTime = 0.1f;

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double Now();
  static double UnscaledNow();
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  // How far game time has gone from the last physics step towards the next, from 0 to 1.
  static float FixedStepFraction();

 private:
  friend class Runtime;
  static void BeginFrame(float realSeconds);
  static bool TakeFixedStep();
};

}  // namespace Engine
