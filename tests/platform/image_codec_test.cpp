/*
 * Checks that the picture codec gives back what it was given and refuses what it cannot read
 * whole. PNG data is made by the codec itself, while the JPEG comes from the test data.
 */
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "platform/sdl_image_codec.h"

namespace Platform {
namespace {

// The second pixel is partly transparent, so a codec that altered colours by their alpha would be
// noticed.
const Engine::Bitmap kTwoPixels{1, 2, {255, 0, 0, 255, 10, 20, 30, 40}};

TEST(ImageCodec, KeepsPixelsThroughPngAndReadsJpeg) {
  SdlImageCodec codec;
  const auto png = codec.Decode(codec.EncodePng(kTwoPixels)).value();
  EXPECT_EQ(png.height, 2);
  EXPECT_EQ(png.rgba, kTwoPixels.rgba);

  const auto jpeg = codec.Decode(*Engine::Files::Read(TEST_DATA "orange.jpg")).value();
  EXPECT_EQ(jpeg.width, 16);
  // JPEG is lossy, hence the tolerance; it has no alpha, so pixels come out opaque.
  EXPECT_NEAR(jpeg.rgba[1], 128, 4);
  EXPECT_EQ(jpeg.rgba[3], 255);
}

TEST(ImageCodec, RefusesPicturesThatAreCutShortOrHuge) {
  SdlImageCodec codec;
  // A PNG ends in a 12-byte chunk without pixel data, so cuts inside it are left out of the loop.
  constexpr std::size_t kPngTrailer = 12;
  const auto png = codec.EncodePng(kTwoPixels);
  for (std::size_t size = 0; size < png.size() - kPngTrailer; ++size) {
    EXPECT_FALSE(codec.Decode(std::span(png).first(size))) << size;
  }
  const auto jpeg = *Engine::Files::Read(TEST_DATA "orange.jpg");
  for (std::size_t size = 0; size < jpeg.size(); ++size) {
    EXPECT_FALSE(codec.Decode(std::span(jpeg).first(size))) << size;
  }
  constexpr int kTooWide = Engine::ImageCodec::kMaxSide + 1;
  EXPECT_FALSE(codec.Decode(codec.EncodePng({kTooWide, 1, Engine::Bytes(4UL * kTooWide)})));
}

}  // namespace
}  // namespace Platform
