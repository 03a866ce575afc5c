/*
 * Declares the engine's drawing interface for an SDL window, which it holds through a shared
 * pointer.
 */
#pragma once

#include "engine/render/graphics.h"
#include "platform/sdl_window.h"

namespace Platform {

class SdlGraphics : public Engine::Graphics {
 public:
  explicit SdlGraphics(std::shared_ptr<SdlWindow> window) : _window(std::move(window)) {}

  std::unique_ptr<Engine::GpuTexture> CreateTexture(int width, int height) override;
  void Clear(Engine::Color color) override;
  void SetViewport(const Engine::Rect& pixels) override;
  void DrawTriangles(Engine::GpuTexture* texture, bool opaque,
                     std::span<const Engine::Vertex> vertices,
                     std::span<const int> indices) override;
  Engine::Bitmap ReadPixels() override;
  void Present() override;

 private:
  // Shared ownership keeps the window, and the renderer inside it, alive for as long as this
  // object exists.
  std::shared_ptr<SdlWindow> _window;
};

}  // namespace Platform
