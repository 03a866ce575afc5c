#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

class GpuTexture;
class Graphics;

// A picture that can be drawn. It goes to the graphics device when it is first drawn.
class Texture {
 public:
  // An opaque texture is drawn without blending.
  explicit Texture(Bitmap bitmap, bool opaque = false);
  // A page of an atlas; the pixels stay in the file until they are needed.
  Texture(std::string pageFile, int width, int height);
  ~Texture();

  int Width() const { return _bitmap.width; }
  int Height() const { return _bitmap.height; }
  Vec2 Size() const { return Vec2(Width(), Height()); }
  bool IsOpaque() const { return _opaque; }

  // For a page this reads the file and keeps the pixels; their alpha is premultiplied.
  const Bitmap& Pixels();
  void SetPixels(Bitmap bitmap);
  // 0 to 255. A page keeps only the alpha of its pixels for this, a quarter of their memory.
  std::uint8_t AlphaAt(glm::ivec2 pixel);

  GpuTexture& Upload(Graphics& graphics);
  bool IsUploaded() const { return _gpu != nullptr; }
  // Frees what can be had again.
  void Release();

 private:
  Bitmap _bitmap;
  std::string _pageFile;
  std::vector<std::uint8_t> _pageAlpha;
  std::unique_ptr<GpuTexture> _gpu;
  bool _opaque = false;
  bool _changed = false;
};

}  // namespace Engine
