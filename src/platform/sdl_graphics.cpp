/*
 * Draws the engine's triangles with SDL's 2D renderer. Clear, SetViewport and DrawTriangles work
 * on the window's renderer in the order they are called, and Present shows the result. ReadPixels
 * belongs before Present, after which SDL no longer vouches for the contents. Creating or writing
 * a texture, drawing triangles and reading back throw when SDL reports a failure.
 */
#include "platform/sdl_graphics.h"

#include <SDL.h>

#include <stdexcept>

namespace Platform {
namespace {

using namespace Engine;

// DrawTriangles hands vertices to SDL through a cast, so the two types must keep the same layout,
// field by field.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
}

// Expects colours already multiplied by their alpha: the result is source + destination * (1 -
// source alpha). Half-transparent white is 0.5 in all four channels and gives 0.5 over black.
SDL_BlendMode BlendMode(bool opaque) {
  if (opaque) return SDL_BLENDMODE_NONE;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture : public GpuTexture {
 public:
  SdlTexture(std::shared_ptr<SdlWindow> window, int width, int height)
      : _window(std::move(window)),
        _texture(SDL_CreateTexture(_window->Renderer(), SDL_PIXELFORMAT_RGBA32,
                                   SDL_TEXTUREACCESS_STATIC, width, height),
                 SDL_DestroyTexture),
        _pitch(width * 4) {
    Check(_texture != nullptr);
  }

  void Write(int firstRow, std::span<const std::uint8_t> rgba) override {
    // The data must be whole rows: at a width of 256 the pitch is 1024, so 2048 bytes replace two
    // rows from firstRow on.
    const SDL_Rect rows{0, firstRow, _pitch / 4, static_cast<int>(rgba.size()) / _pitch};
    Check(SDL_UpdateTexture(_texture.get(), &rows, rgba.data(), _pitch) == 0);
  }

  SDL_Texture* Get() const { return _texture.get(); }

 private:
  // Declared before _texture, so that the texture is destroyed first, while the window it came
  // from is still held.
  std::shared_ptr<SdlWindow> _window;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
  int _pitch;
};

}  // namespace

std::unique_ptr<GpuTexture> SdlGraphics::CreateTexture(int width, int height) {
  return std::make_unique<SdlTexture>(_window, width, height);
}

void SdlGraphics::Clear(Color color) {
  SDL_SetRenderDrawColor(_window->Renderer(), ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         255);
  SDL_RenderClear(_window->Renderer());
}

void SdlGraphics::SetViewport(const Rect& pixels) {
  const glm::ivec2 corner = pixels.min, size = pixels.Size();
  const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
  // A null rectangle switches clipping off when the viewport fills the window. Clipping moves
  // nothing, so vertices count from the window's corner and not from the viewport's.
  const bool hasBars = pixels.Size() != _window->SizeInPixels();
  SDL_RenderSetClipRect(_window->Renderer(), hasBars ? &clip : nullptr);
}

void SdlGraphics::DrawTriangles(GpuTexture* texture, bool opaque, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
  // The cast relies on the texture having come from CreateTexture.
  SDL_Texture* picture = texture ? static_cast<SdlTexture*>(texture)->Get() : nullptr;
  // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
  if (picture) {
    SDL_SetTextureBlendMode(picture, BlendMode(opaque));
  } else {
    SDL_SetRenderDrawBlendMode(_window->Renderer(), BlendMode(opaque));
  }
  Check(SDL_RenderGeometry(_window->Renderer(), picture,
                           reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) == 0);
}

Bitmap SdlGraphics::ReadPixels() {
  const glm::ivec2 size = _window->SizeInPixels();
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
  Check(SDL_RenderReadPixels(_window->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             bitmap.rgba.data(), size.x * 4) == 0);
  // Blending leaves its own alpha in the target, so bytes 3, 7, 11 and so on are set to make the
  // picture opaque.
  for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
  return bitmap;
}

void SdlGraphics::Present() {
  SDL_RenderPresent(_window->Renderer());
  // Off the screen nothing waits for the picture, and a frame's time would leave out its drawing.
  if (_window->IsOffscreen()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace Platform
