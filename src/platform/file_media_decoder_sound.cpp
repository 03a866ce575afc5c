/*
 * Decodes a sound file into interleaved 16-bit samples. Opening either gives a stream with a valid
 * handle or throws MediaError; from then on Read moves through the file and Rewind returns to its
 * start.
 */
#include <sndfile.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/file_media_decoder.h"

namespace Platform {
namespace {

class SoundFile : public Engine::SoundStream {
 public:
  explicit SoundFile(const std::filesystem::path& path) {
    // The library keeps the state of the latest open in globals.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    _file.reset(sf_open(path.c_str(), SFM_READ, &_info));
    // With no handle to ask, sf_strerror reads the library's global error, so the lock must still
    // be held here.
    if (!_file) throw Engine::MediaError("Cannot play " + path.string() + ": " + sf_strerror({}));
    if (_info.channels > 2) throw Engine::MediaError(path.string() + " has over two channels");
  }

  Engine::SoundFormat Format() const override {
    return {_info.channels, _info.samplerate, static_cast<double>(_info.frames) / _info.samplerate};
  }

  // Through floats, because the library's own conversion wraps round where Vorbis overshoots.
  std::size_t Read(std::span<std::int16_t> samples) override {
    // The size counts samples, not frames, so for stereo it must be even.
    _floats.resize(samples.size());
    // Shrinks to what was really read: the end of the file gives a short count, then 0.
    _floats.resize(static_cast<std::size_t>(
        sf_read_float(_file.get(), _floats.data(), static_cast<sf_count_t>(_floats.size()))));
    // A sample of 1.2 is clamped to 1.0 and becomes 32767; unclamped it would be 39320, which does
    // not fit.
    std::ranges::transform(_floats, samples.begin(), [](float sample) {
      return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
    });
    return _floats.size();
  }

  void Rewind() override { sf_seek(_file.get(), 0, SEEK_SET); }

 private:
  // Zeroed, because sf_open expects the format field to be 0 when it reads.
  SF_INFO _info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
  std::vector<float> _floats;
};

}  // namespace

std::unique_ptr<Engine::SoundStream> FileMediaDecoder::OpenSound(
    const std::filesystem::path& file) {
  return std::make_unique<SoundFile>(file);
}

}  // namespace Platform
