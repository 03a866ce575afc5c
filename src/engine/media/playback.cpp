/*
 * Derives the position from a mark: the position at some moment, plus the unscaled time since then
 * multiplied by the pitch.
 */
#include "engine/media/playback.h"

#include "engine/core/services.h"
#include "engine/core/time.h"

namespace Engine {

void Playback::Start(SoundOpener sound, Controls controls) {
  Stop();
  _markedTime = Time::UnscaledNow();
  _voice = std::make_shared<Voice>();
  _voice->open = std::move(sound);
  Adjust(controls);
  Services::Get<AudioOutput>().Play(_voice);
}

void Playback::Adjust(Controls controls) {
  if (!IsStarted()) return;
  // Must precede the new pitch, so that time already past counts at the old one: 2 seconds at
  // pitch 1, then 1 at pitch 2, give 4.
  Mark();
  _voice->gain = controls.gain;
  _voice->pitch = controls.pitch;
  _voice->loop = controls.loop;
}

void Playback::SetPaused(bool isPaused) {
  if (!IsStarted()) return;
  // Banks the time played before a pause, and on resuming moves the mark to now so that the pause
  // is not counted.
  Mark();
  _voice->isPaused = isPaused;
}

void Playback::Stop() {
  if (IsStarted()) _voice->isStopped = true;
  _voice.reset();
  _markedPosition = 0;
}

double Playback::Position() const {
  return _markedPosition + (IsRunning() ? (Time::UnscaledNow() - _markedTime) * _voice->pitch : 0);
}

void Playback::Mark() {
  _markedPosition = Position();
  _markedTime = Time::UnscaledNow();
}

}  // namespace Engine
