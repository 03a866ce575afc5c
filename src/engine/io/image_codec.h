#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace Engine {

// Port: PNG and JPEG. A service; safe to call from any thread.
class ImageCodec {
 public:
  static constexpr int kMaxSide = 4096;

  virtual ~ImageCodec() = default;

  // Nothing when the bytes are not a whole PNG or JPEG, or a side is longer than kMaxSide.
  virtual std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes) = 0;
  virtual std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace Engine
