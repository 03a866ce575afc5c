/*
 * Keeps a picture's pixels in memory or in a compressed page file, and copies them to the graphics
 * device on demand. Upload writes to the device texture only when that is new or the pixels have
 * changed. Page files hold premultiplied colour already, while other pictures are premultiplied on
 * the way unless opaque.
 */
#include "engine/render/texture.h"

#include <zstd.h>

#include <utility>

#include "engine/data/assets.h"
#include "engine/render/graphics.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands a page to `take` in strips, so that a second copy of it is never in memory.
template <class Take>
void ReadPage(const std::string& file, int width, int height, const Take& take) {
  constexpr int kStripRows = 32;
  const std::string packed = Assets::ReadBytes(file);
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> stream(ZSTD_createDCtx(),
                                                                    ZSTD_freeDCtx);
  ZSTD_inBuffer input{packed.data(), packed.size(), 0};
  Bytes strip;
  // A page of 100 rows comes as strips of 32, 32, 32 and 4 rows; the input keeps its place, so
  // each goes on where the last one ended.
  for (int row = 0; row < height; row += kStripRows) {
    strip.resize(std::size_t{4} * width * std::min(kStripRows, height - row));
    ZSTD_outBuffer output{strip.data(), strip.size(), 0};
    if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input)) ||
        output.pos < output.size) {
      throw std::runtime_error("The asset " + file + " is damaged");
    }
    take(row, strip);
  }
}

}  // namespace

Texture::Texture(Bitmap bitmap, bool opaque) : _bitmap(std::move(bitmap)), _opaque(opaque) {}

Texture::Texture(std::string pageFile, int width, int height)
    : _bitmap{width, height}, _pageFile(std::move(pageFile)) {}

// Defined here because the header only declares GpuTexture, which the owning pointer needs
// complete to delete.
Texture::~Texture() = default;

const Bitmap& Texture::Pixels() {
  if (_bitmap.rgba.empty() && !_pageFile.empty()) {
    Bytes rgba;
    ReadPage(_pageFile, Width(), Height(), [&rgba](int, const Bytes& strip) {
      rgba.insert(rgba.end(), strip.begin(), strip.end());
    });
    _bitmap.rgba = std::move(rgba);
  }
  return _bitmap;
}

std::uint8_t Texture::AlphaAt(glm::ivec2 pixel) {
  const std::size_t at = std::size_t(pixel.y) * Width() + pixel.x;
  if (_pageFile.empty() || !_bitmap.rgba.empty()) return _bitmap.rgba[at * 4 + 3];
  if (_pageAlpha.empty()) {
    _pageAlpha.reserve(std::size_t(Width()) * Height());
    ReadPage(_pageFile, Width(), Height(), [this](int, const Bytes& strip) {
      for (std::size_t alpha = 3; alpha < strip.size(); alpha += 4)
        _pageAlpha.push_back(strip[alpha]);
    });
  }
  return _pageAlpha[at];
}

void Texture::SetPixels(Bitmap bitmap) {
  // The bitmap still has the old size here, so this must come before the move. A device texture of
  // the same size is kept and written again.
  if (bitmap.width != Width() || bitmap.height != Height()) _gpu.reset();
  _bitmap = std::move(bitmap);
  _changed = true;
}

GpuTexture& Texture::Upload(Graphics& graphics) {
  if (!_gpu) {
    _gpu = graphics.CreateTexture(Width(), Height());
    _changed = true;
  }
  if (std::exchange(_changed, false)) {
    if (!_pageFile.empty()) {
      ReadPage(_pageFile, Width(), Height(),
               [this](int row, const Bytes& strip) { _gpu->Write(row, strip); });
    } else if (_opaque) {
      _gpu->Write(0, _bitmap.rgba);
    } else {
      Bytes rgba = _bitmap.rgba;
      Premultiply(rgba);
      _gpu->Write(0, rgba);
    }
  }
  return *_gpu;
}

void Texture::Release() {
  _gpu.reset();
  // Without a file the pixels cannot be had again, so they stay.
  if (_pageFile.empty()) return;
  // Assigning an empty vector gives the memory back, which clear() would not.
  _bitmap.rgba = Bytes();
  _pageAlpha = Bytes();
}

}  // namespace Engine
