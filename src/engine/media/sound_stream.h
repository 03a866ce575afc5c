#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Engine {

struct SoundFormat {
  int channels = 0;  // 1 or 2
  int sampleRate = 0;
  double seconds = 0;
};

// Port: the samples of one sound, decoded as they are read.
class SoundStream {
 public:
  virtual ~SoundStream() = default;

  virtual SoundFormat Format() const = 0;
  // Fills `samples`, channels interleaved, and returns how many it wrote: fewer only at the end.
  virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
  virtual void Rewind() = 0;
};

// Opens a sound on whichever thread will play it. Null when there is nothing to play.
using SoundOpener = std::function<std::unique_ptr<SoundStream>()>;

}  // namespace Engine
