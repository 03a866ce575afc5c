/*
 * Turns PNG and JPEG bytes into RGBA bitmaps, and bitmaps into PNG bytes. Decoding checks the
 * signature and the announced size in the raw bytes, hands them to the matching SDL_image loader,
 * converts the surface to RGBA32 and copies it into a bitmap without row padding. Input that is
 * refused or cannot be decoded gives nullopt, while a failed encoding throws. Encoding writes
 * through a stream whose callback appends to a byte vector.
 */
#include "platform/sdl_image_codec.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/io/files.h"

namespace Platform {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kBytesPerPixel = 4;

// The number in `count` bytes at `offset`; bytes past the end are left out.
std::uint32_t BigEndian(std::string_view data, std::size_t offset, std::size_t count) {
  std::uint32_t value = 0;
  // The offset is clamped because substr throws when it starts past the end; such a read gives 0.
  // The unsigned cast stops a byte like 0xFF from spreading its sign over the higher bits. Bytes
  // 01 02 give 1, then 1 << 8 | 2 = 258.
  for (const char byte : data.substr(std::min(offset, data.size()), count)) {
    value = value << 8U | static_cast<std::uint8_t>(byte);
  }
  return value;
}

bool Fits(std::uint32_t width, std::uint32_t height) {
  return std::max(width, height) <= Engine::ImageCodec::kMaxSide;
}

// The size is read from the header first, since a few bytes can announce gigabytes of pixels.
bool IsAcceptablePng(std::string_view data) {
  // The sv suffix keeps the zero bytes, at which a plain C string would end. The text is 16 bytes
  // long, so the width is read at offset 16 and the height at 20.
  constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
  return data.starts_with(kStart) &&
         Fits(BigEndian(data, kStart.size(), 4), BigEndian(data, kStart.size() + 4, 4));
}

bool IsJpegFrameHeader(std::uint32_t marker) {
  constexpr std::uint32_t kHuffmanTables = 0xFFC4;
  constexpr std::uint32_t kArithmeticTables = 0xFFCC;
  // The shift drops the low four bits, so 0xFFC0 to 0xFFCF match; the two table markers lie in
  // that range but carry no image size.
  return marker >> 4U == 0xFFC && marker != kHuffmanTables && marker != kArithmeticTables;
}

// The end marker is required too, because the decoder pads a file that is cut short with grey.
bool IsAcceptableJpeg(std::string_view data) {
  if (!data.starts_with("\xFF\xD8")) return false;
  // A segment's length counts itself but not its two marker bytes, hence the extra 2: a segment at
  // 2 with length 16 puts the next at 20. Past the end BigEndian gives 0, which ends the loop. The
  // inner loop skips repeated 0xFF fill bytes.
  for (std::size_t at = 2; BigEndian(data, at, 1) == 0xFF; at += 2 + BigEndian(data, at + 2, 2)) {
    while (BigEndian(data, at, 2) == 0xFFFF) ++at;
    if (IsJpegFrameHeader(BigEndian(data, at, 2))) {
      // Two bytes of length and one of precision follow the marker, so the height is at 5 and the
      // width at 7.
      return Fits(BigEndian(data, at + 7, 2), BigEndian(data, at + 5, 2)) &&
             data.find("\xFF\xD9", at) != std::string_view::npos;
    }
  }
  return false;
}

Surface Load(std::string_view data) {
  const Stream stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose);
  SDL_Surface* surface = nullptr;
  if (stream && IsAcceptablePng(data)) surface = IMG_LoadPNG_RW(stream.get());
  if (stream && IsAcceptableJpeg(data)) surface = IMG_LoadJPG_RW(stream.get());
  return {surface, SDL_FreeSurface};
}

// SDL expects the number of objects written, not bytes, so returning `count` reports complete
// success.
std::size_t AppendTo(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto& bytes = *static_cast<Engine::Bytes*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

}  // namespace

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::optional<Engine::Bitmap> SdlImageCodec::Decode(std::span<const std::uint8_t> bytes) {
  Surface surface = Load(Engine::AsText(bytes));
  // The loaders may return other layouts, such as RGB without alpha. A failed conversion leaves
  // the surface null, which the next check turns into nullopt.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  auto bitmap = Engine::Bitmap{surface->w, surface->h};
  bitmap.rgba.resize(static_cast<std::size_t>(surface->w) * surface->h * kBytesPerPixel);
  // The format is the same on both sides; the call serves to drop padding, since a surface's pitch
  // may exceed its width times 4.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), surface->w * kBytesPerPixel);
  return bitmap;
}

std::vector<std::uint8_t> SdlImageCodec::EncodePng(const Engine::Bitmap& bitmap) {
  // SDL has no read-only surface; the encoder does not write to it.
  void* pixels = const_cast<void*>(static_cast<const void*>(bitmap.rgba.data()));
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 8 * kBytesPerPixel,
                                         bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  Engine::Bytes bytes;
  SDL_RWops stream{};
  stream.write = AppendTo;
  // The callback finds its target through this pointer. The stream has no close function, so the 0
  // given to IMG_SavePNG_RW matters: it tells the encoder not to close it.
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw Engine::IoError(std::string("Cannot encode a PNG: ") + SDL_GetError());
  }
  return bytes;
}

}  // namespace Platform
