#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/media/sound_stream.h"
#include "engine/render/bitmap.h"

namespace Engine {

// A sound or video file is missing, damaged or too large; the text names the file.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct VideoFormat {
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  double seconds = 0;
};

// Port: the pictures of one video. Its calls are slow and belong on a worker.
class VideoStream {
 public:
  virtual ~VideoStream() = default;

  virtual VideoFormat Format() const = 0;
  // Puts the picture for that moment into `picture`; false when it is the one given last. Throws
  // MediaError.
  virtual bool ReadPicture(double seconds, Bitmap& picture) = 0;
};

// Port: opens local sound and video files. A service; safe to call from any thread. Every call
// throws MediaError when it fails.
class MediaDecoder {
 public:
  virtual ~MediaDecoder() = default;

  virtual std::unique_ptr<SoundStream> OpenSound(const std::filesystem::path& file) = 0;
  // Only MP4.
  virtual std::unique_ptr<VideoStream> OpenVideo(const std::filesystem::path& file) = 0;
  // Null when the video has no sound.
  virtual std::unique_ptr<SoundStream> OpenVideoSound(const std::filesystem::path& file) = 0;
};

}  // namespace Engine
