#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Platform {

// A window with its renderer. Textures share its ownership, so it outlives them all.
class SdlWindow {
 public:
  struct Options {
    std::string title;
    Engine::Vec2 size;
    bool fullscreen = false;
    // Draws into memory and needs no display.
    bool offscreen = false;
  };

  // Throws, with a sentence for the user, when there is no display.
  explicit SdlWindow(const Options& options);

  void SetIcon(const Engine::Bitmap& icon);
  Engine::Vec2 SizeInPixels() const;
  // In the units of mouse events, which are larger than pixels on a dense display.
  Engine::Vec2 SizeInPoints() const;
  bool IsOffscreen() const { return _offscreen; }
  SDL_Renderer* Renderer() const { return _renderer.get(); }

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  bool _offscreen;
  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
};

}  // namespace Platform
