/*
 * Opens media files as streams. A video's pictures and its sound come as separate streams, each
 * with its own place in the file.
 */
#pragma once

#include "engine/media/media_decoder.h"

namespace Platform {

// Sounds through libsndfile, videos through FFmpeg.
class FileMediaDecoder : public Engine::MediaDecoder {
 public:
  std::unique_ptr<Engine::SoundStream> OpenSound(const std::filesystem::path& file) override;
  std::unique_ptr<Engine::VideoStream> OpenVideo(const std::filesystem::path& file) override;
  // Null when the video has no sound track.
  std::unique_ptr<Engine::SoundStream> OpenVideoSound(const std::filesystem::path& file) override;
};

}  // namespace Platform
