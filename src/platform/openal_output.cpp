/*
 * Streams voices to OpenAL from a single thread, which owns the device and the channels. Play and
 * SetSuspended leave their news under the mutex; Run picks it up, opens a channel for each new
 * voice and updates the channels about every 15 ms, or sleeps while there are none. A channel
 * refills its source's queue and tells Run when to drop it. The device must outlive the channels,
 * whose destructors call OpenAL.
 */
#include "platform/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <chrono>
#include <list>
#include <utility>

#include "engine/core/log.h"

namespace Platform {
namespace {

// A voice is this many buffers ahead of the loudspeaker: over half a second at normal pitch.
constexpr ALsizei kBufferCount = 6;
// Six of these at 44100 Hz make 24576 frames, or 0.56 seconds; at pitch 2 they last half as long.
constexpr std::size_t kFramesPerBuffer = 4096;
// One buffer lasts about 93 ms at 44100 Hz, so several updates fall within it. Changes of gain,
// pitch and pause wait for the next update.
constexpr auto kRefillInterval = std::chrono::milliseconds(15);

// The context is made only if the device opened, so IsOpen vouches for both.
class Device {
 public:
  Device() {
    if (_device != nullptr) _context = alcCreateContext(_device, nullptr);
    if (IsOpen()) alcMakeContextCurrent(_context);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (IsOpen()) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(_context);
    }
    if (_device != nullptr) alcCloseDevice(_device);
  }

  bool IsOpen() const { return _context != nullptr; }

 private:
  ALCdevice* _device = alcOpenDevice(nullptr);
  ALCcontext* _context = nullptr;
};

// An OpenAL source that is kept fed from one voice's stream.
class Channel {
 public:
  Channel(std::shared_ptr<const Engine::Voice> voice, std::unique_ptr<Engine::SoundStream> stream)
      : _voice(std::move(voice)), _stream(std::move(stream)), _format(_stream->Format()) {
    alGenSources(1, &_source);
    alGenBuffers(kBufferCount, _buffers.data());
    // Fills the queue in advance; the first Update starts the source.
    for (const ALuint buffer : _buffers) Queue(buffer);
  }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel() {
    // The source goes first, because a buffer that is still queued on one cannot be deleted.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
  }

  // False once the voice is over.
  bool Update(bool isSuspended) {
    if (_voice->isStopped) return FadeOut();
    alSourcef(_source, AL_GAIN, _voice->gain);
    alSourcef(_source, AL_PITCH, _voice->pitch);
    // The state comes first: a source that stops after the refill must not replay old buffers.
    const bool isPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
    // Each finished buffer goes back refilled. At the end of the stream Queue leaves it out, so
    // the queue shrinks until the check below ends the voice.
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(_source, 1, &buffer);
      Queue(buffer);
    }
    if (Get(AL_BUFFERS_QUEUED) == 0) return false;
    const bool isHeld = isSuspended || _voice->isPaused;
    if (isHeld && isPlaying) alSourcePause(_source);
    // Starts a new source, resumes a held one, and restarts one that ran dry before its refill.
    if (!isHeld && !isPlaying) alSourcePlay(_source);
    return true;
  }

 private:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  // The mixer ramps a change of gain, whereas a source that is simply cut off clicks.
  bool FadeOut() {
    // The first three updates return true and the fourth false, which leaves the ramp about 45 ms.
    constexpr int kUpdatesToFade = 4;
    alSourcef(_source, AL_GAIN, 0);
    return ++_fadingUpdates < kUpdatesToFade;
  }

  void Queue(ALuint buffer) {
    std::array<std::int16_t, 2 * kFramesPerBuffer> storage;
    const auto samples = std::span(storage).first(kFramesPerBuffer * (IsStereo() ? 2 : 1));
    std::size_t count = _stream->Read(samples);
    // A loop is topped up within the buffer, so no gap is heard at the seam. A mono sound of 1000
    // samples is read five times to fill 4096.
    while (count < samples.size() && _voice->loop) {
      _stream->Rewind();
      const std::size_t more = _stream->Read(samples.subspan(count));
      // An empty stream would otherwise keep this loop going for ever.
      if (more == 0) break;
      count += more;
    }
    if (count == 0) return;
    alBufferData(buffer, IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.first(count).size_bytes()), _format.sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
  }

  bool IsStereo() const { return _format.channels == 2; }

  std::shared_ptr<const Engine::Voice> _voice;
  // Must stay declared before _format, which is initialised from it.
  std::unique_ptr<Engine::SoundStream> _stream;
  Engine::SoundFormat _format;
  ALuint _source = 0;
  std::array<ALuint, kBufferCount> _buffers{};
  int _fadingUpdates = 0;
};

// A sound that fails to open is logged and skipped; an exception that left the thread would end
// the program.
void Open(const std::shared_ptr<const Engine::Voice>& voice, std::list<Channel>& channels) {
  try {
    if (auto stream = voice->open()) channels.emplace_back(voice, std::move(stream));
  } catch (const std::exception& error) {
    Engine::Log::Error(error.what());
  }
}

}  // namespace

// Run may start at once, so _thread must stay the last member, after all that Run uses.
OpenAlOutput::OpenAlOutput() : _thread([this] { Run(); }) {}

OpenAlOutput::~OpenAlOutput() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_one();
  _thread.join();
}

void OpenAlOutput::Play(std::shared_ptr<const Engine::Voice> voice) {
  const std::lock_guard lock(_mutex);
  _newVoices.push_back(std::move(voice));
  _changed.notify_one();
}

// Needs no wake-up: with channels open the thread soon looks again, and without any there is
// nothing to hold.
void OpenAlOutput::SetSuspended(bool isSuspended) {
  const std::lock_guard lock(_mutex);
  _isSuspended = isSuspended;
}

void OpenAlOutput::Run() {
  const Device device;
  if (!device.IsOpen()) Engine::Log::Info("There is no sound device; playing silently");
  std::list<Channel> channels;
  // Checked before each wait, so news that arrived while the lock was open is not missed.
  const auto hasNews = [this] { return _isStopping || !_newVoices.empty(); };
  std::unique_lock lock(_mutex);
  while (!_isStopping) {
    const auto voices = std::exchange(_newVoices, {});
    const bool isSuspended = _isSuspended;
    // Opening and decoding happen without the lock, so that they do not hold up Play.
    lock.unlock();
    for (const auto& voice : voices) {
      if (device.IsOpen() && !voice->isStopped) Open(voice, channels);
    }
    channels.remove_if([isSuspended](Channel& channel) { return !channel.Update(isSuspended); });
    lock.lock();
    if (channels.empty()) {
      _changed.wait(lock, hasNews);
    } else {
      _changed.wait_for(lock, kRefillInterval, hasNews);
    }
  }
}

}  // namespace Platform
