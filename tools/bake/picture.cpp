/*
 * Turns one SVG file into a cropped, premultiplied bitmap with the measures that go into an atlas.
 * Picture::Render reads settings from the root element, lets rsvg-convert draw a PNG unless the
 * cache has one for the same text, decodes it and hands it to Trim. Errors on the way are thrown
 * again with the path of the file in front.
 */
#include "bake/picture.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "engine/io/files.h"
#include "platform/sdl_image_codec.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::Bitmap;
using Engine::Vec2;

// Fills `numbers` from an attribute of the root element, if it is there.
void ReadAttribute(std::string_view svg, const std::string& name,
                   std::initializer_list<float*> numbers) {
  // Narrows the text to the opening tag, so the same attribute on an inner element is not found.
  // Without "<svg" the view becomes empty and the numbers keep their defaults.
  svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
  svg = svg.substr(0, svg.find('>'));
  const std::size_t at = svg.find(name + '=');
  if (at == svg.npos) return;
  // The 2 skips the equals sign and the opening quote. The numbers must be separated by blanks,
  // since a comma would make the next read fail.
  std::istringstream value{std::string(svg.substr(at + name.size() + 2))};
  for (float* number : numbers) {
    if (!(value >> *number)) throw std::runtime_error("expected more numbers in " + name);
  }
}

void RunRenderer(const fs::path& svg, float density, const fs::path& png) {
  const std::string zoom = fmt::format("--zoom={}", density);
  // Two workers may draw the same text at once, and the thread id keeps their files apart. The
  // rename then makes the PNG appear complete, so a check for its existence does not find a
  // half-written one.
  const std::string unfinished = fmt::format("{}.{}", png.string(), gettid());
  const char* arguments[] = {"rsvg-convert",     zoom.c_str(), "--output",
                             unfinished.c_str(), svg.c_str(),  nullptr};
  pid_t child = 0;
  int status = 0;
  // posix_spawnp returns 0 on success, so any other value skips the wait and leads to the error.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                   environ) ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("rsvg-convert failed");
  }
  fs::rename(unfinished, png);
}

// Keeps one empty pixel all round, so that edges stay smooth when the picture is turned.
void Trim(Picture& picture, const Bitmap& whole) {
  const glm::ivec2 size(whole.width, whole.height);
  // The box starts inside out, so the first visible pixel sets both corners.
  glm::ivec2 low = size, high(0);
  picture.opaque = true;
  for (glm::ivec2 at(0); at.y < size.y; ++at.y) {
    for (at.x = 0; at.x < size.x; ++at.x) {
      const std::uint8_t alpha = whole.rgba[(at.y * size.x + at.x) * 4 + 3];
      picture.opaque &= alpha == 255;
      if (alpha == 0) continue;
      // The upper corner is exclusive: a single pixel at 10 gives 9 to 12, which is the pixel and
      // one on each side.
      low = glm::min(low, at - 1);
      high = glm::max(high, at + 2);
    }
  }
  // A visible pixel makes this at least 2, so 0 means that there was none.
  if (high.x == 0) throw std::runtime_error("the picture is empty");
  // A pixel at the border of the drawing has no neighbour to keep, so the margin is cut off there.
  low = glm::max(low, 0);
  high = glm::min(high, size);

  // Rows count from the top, but content counts from the bottom. In a height of 100, rows 10 to 40
  // become 0.6 to 0.9.
  picture.content = {Vec2(low.x, size.y - high.y) / Vec2(size),
                     Vec2(high.x, size.y - low.y) / Vec2(size)};
  picture.bitmap = {high.x - low.x, high.y - low.y};
  for (int y = low.y; y < high.y; ++y) {
    const auto row = whole.rgba.begin() + y * size.x * 4;
    picture.bitmap.rgba.insert(picture.bitmap.rgba.end(), row + low.x * 4, row + high.x * 4);
  }
  Engine::Premultiply(picture.bitmap.rgba);
}

}  // namespace

std::string ReadText(const fs::path& file) {
  const auto bytes = Engine::Files::Read(file);
  return bytes ? std::string(Engine::AsText(*bytes)) : "";
}

Picture Picture::Render(const fs::path& svg, const fs::path& cache) try {
  Picture picture{svg.stem()};
  // The atlas index separates its fields by blanks.
  if (picture.name.find(' ') != std::string::npos) throw std::runtime_error("a blank in the name");
  const std::string text = ReadText(svg);
  float density = 1;
  ReadAttribute(text, "data-density", {&density});
  ReadAttribute(text, "data-pivot", {&picture.pivot.x, &picture.pivot.y});
  ReadAttribute(
      text, "data-border",
      {&picture.borderMin.x, &picture.borderMin.y, &picture.borderMax.x, &picture.borderMax.y});

  // The density is part of the text, so changing it gives another name and a new drawing.
  const fs::path png = cache / fmt::format("{:016x}.png", std::hash<std::string>()(text));
  if (!fs::exists(png)) RunRenderer(svg, density, png);
  const auto whole = Platform::SdlImageCodec().Decode(Engine::AsBytes(ReadText(png)));
  if (!whole) throw std::runtime_error("the picture is too large");

  // Measured before the trimming and without the zoom: 200 pixels at density 2 make a size of 100.
  picture.size = Vec2(whole->width, whole->height) / density;
  Trim(picture, *whole);
  return picture;
} catch (const std::exception& error) {
  throw std::runtime_error(svg.string() + ": " + error.what());
}

}  // namespace Bake
