#include "engine/render/texture.h"

#include <zstd.h>

#include <utility>

#include "engine/data/assets.h"
#include "engine/render/graphics.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadPage(const std::string& file, const Bitmap& shape) {
  const std::string packed = Assets::ReadBytes(file);
  Bytes rgba(std::size_t{4} * shape.width * shape.height);
  if (ZSTD_decompress(rgba.data(), rgba.size(), packed.data(), packed.size()) != rgba.size()) {
    throw std::runtime_error("The asset " + file + " is damaged");
  }
  return rgba;
}

}  // namespace

Texture::Texture(Bitmap bitmap, bool opaque) : _bitmap(std::move(bitmap)), _opaque(opaque) {}

Texture::Texture(std::string pageFile, int width, int height)
    : _bitmap{width, height}, _pageFile(std::move(pageFile)) {}

Texture::~Texture() = default;

const Bitmap& Texture::Pixels() {
  if (_bitmap.rgba.empty() && !_pageFile.empty()) _bitmap.rgba = ReadPage(_pageFile, _bitmap);
  return _bitmap;
}

void Texture::SetPixels(Bitmap bitmap) {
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
      _gpu->Write(ReadPage(_pageFile, _bitmap));
    } else if (_opaque) {
      _gpu->Write(_bitmap.rgba);
    } else {
      Bytes rgba = _bitmap.rgba;
      Premultiply(rgba);
      _gpu->Write(rgba);
    }
  }
  return *_gpu;
}

void Texture::Release() {
  _gpu.reset();
  if (!_pageFile.empty()) _bitmap.rgba = Bytes();
}

}  // namespace Engine
