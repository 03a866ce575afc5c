/*
 * Declares the engine's image codec on SDL_image, with decoding to a bitmap and encoding as PNG.
 */
#pragma once

#include "engine/io/image_codec.h"

namespace Platform {

class SdlImageCodec : public Engine::ImageCodec {
 public:
  SdlImageCodec();

  std::optional<Engine::Bitmap> Decode(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> EncodePng(const Engine::Bitmap& bitmap) override;
};

}  // namespace Platform
