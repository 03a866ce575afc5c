#include "platform/sdl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>

namespace Platform {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

[[noreturn]] void FailToOpen() {
  throw std::runtime_error(std::string("The window could not be opened: ") + SDL_GetError() + ".");
}

// With no display, SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

// The GL driver leaks a little by design and is unloaded with the video, after which the leak
// checker can no longer name it to suppress it. So a checked build keeps every library mapped.
void KeepLibrariesMappedForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (*info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

// A software GL driver keeps each texture in a block of ordinary memory. By default the allocator
// soon stops mapping such blocks on their own, and a freed one stays in the heap, where the next
// scene's pictures seldom fit it exactly.
void ReturnFreedTexturesToTheSystem() {
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace

SdlWindow::Video::Video(bool offscreen) {
  ReturnFreedTexturesToTheSystem();
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work then, and its library would complain on the terminal.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!offscreen && FellBackOnNoDisplay())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on.");
  }
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const Options& options)
    : _offscreen(options.offscreen),
      _video(options.offscreen),
      _window(nullptr, SDL_DestroyWindow),
      _renderer(nullptr, SDL_DestroyRenderer) {
  // Neither is used, and a software driver pays for them in memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, static_cast<int>(options.size.x),
                                 static_cast<int>(options.size.y), flags));
  if (!_window) FailToOpen();
  if (!_offscreen) SDL_SetWindowMinimumSize(_window.get(), kSmallestWidth, kSmallestHeight);

  const Uint32 sync = _offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | sync));
  if (!_renderer) FailToOpen();
  KeepLibrariesMappedForTheLeakChecker();
}

void SdlWindow::SetIcon(const Engine::Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

Engine::Vec2 SdlWindow::SizeInPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return Engine::Vec2(width, height);
}

Engine::Vec2 SdlWindow::SizeInPoints() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return Engine::Vec2(width, height);
}

}  // namespace Platform
