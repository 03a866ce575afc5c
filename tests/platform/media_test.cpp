/*
 * Checks reading of video and sound files, then the way from a decoded clip to an audio device.
 * The decoder tests compare pictures and sample counts with the known content of two small clips,
 * and feed it files that are disguised or damaged. The last test lets the output play into a wave
 * file and reads that file back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "platform/file_media_decoder.h"
#include "platform/openal_output.h"
#include "support/loopback_server.h"

namespace Platform {
namespace {

using Engine::AsBytes;
using Engine::MediaError;
namespace Files = Engine::Files;

constexpr const char* kVideo = TEST_DATA "red_then_blue.mp4";
constexpr const char* kSound = TEST_DATA "half_second.ogg";

class Media : public testing::Test {
 protected:
  FileMediaDecoder decoder;
  Engine::TemporaryFolder folder;
  // Built from the folder's path, so it must stay declared after the folder.
  std::filesystem::path file = folder.Path() / "file.mp4";
  Engine::Bitmap picture;
};

TEST_F(Media, GivesThePictureOfEachMomentForwardsAndBackwards) {
  const auto video = decoder.OpenVideo(kVideo);
  EXPECT_EQ(video->Format().width, 64);
  EXPECT_NEAR(video->Format().seconds, 2, 0.01);
  // The order goes forwards, back to 0.5 and then far past the 2 s end, where the last picture is
  // expected.
  for (const double seconds : {0.0, 0.95, 1.05, 0.5, 9.0}) {
    ASSERT_TRUE(video->ReadPicture(seconds, picture)) << seconds;
    // The clip changes from red to blue at 1 s, so the byte to look at is 0 before that and 2
    // after it.
    EXPECT_GT(picture.rgba[seconds < 1 ? 0 : 2], 240) << seconds;
    // A moment later the same picture still stands, and false says that there is nothing new to
    // copy.
    EXPECT_FALSE(video->ReadPicture(seconds + 0.01, picture)) << seconds;
  }
}

TEST_F(Media, ReadsTheWholeSoundOfAVideoAndOfAClip) {
  for (const auto& sound : {decoder.OpenVideoSound(kVideo), decoder.OpenSound(kSound)}) {
    const auto format = sound->Format();
    // Read counts the samples of all channels together, so the rate is multiplied by the channels.
    const double perSecond = format.sampleRate * format.channels;
    std::vector<std::int16_t> samples(1'000'000);
    // The second pass shows that Rewind brings back the whole sound, not just a part.
    for (int pass = 0; pass < 2; ++pass, sound->Rewind()) {
      EXPECT_NEAR(static_cast<double>(sound->Read(samples)) / perSecond, format.seconds, 0.05);
    }
    EXPECT_GT(std::ranges::max(samples), 1000);
  }
}

TEST_F(Media, OpensOnlyLocalMp4Files) {
  Testing::LoopbackServer server;
  // A playlist under an mp4 name: the content has to decide, and the address inside must not be
  // fetched.
  Files::WriteAtomically(file, AsBytes("#EXTM3U\n#EXTINF:1,\n" + server.Url("/a.ts") + "\n"));
  for (const std::string& path : {file.string(), server.Url("/a.mp4"), std::string(kSound)}) {
    EXPECT_THROW(decoder.OpenVideo(path), MediaError) << path;
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Media, ADamagedVideoPlaysOrIsAnError) {
  const auto whole = *Files::Read(kVideo);
  // The fixed seed gives the same damage on each run.
  std::mt19937 random(1);
  int errors = 0;
  for (int round = 0; round < 100; ++round) {
    auto bytes = whole;
    for (int i = 0; i < 20; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    // Even rounds are also cut at a random length, which may be 0; odd rounds keep their full
    // size.
    if (round % 2 == 0) bytes.resize(random() % bytes.size());
    Files::WriteAtomically(file, bytes);
    try {
      decoder.OpenVideo(file)->ReadPicture(2, picture);
      std::vector<std::int16_t> samples(200'000);
      // A damaged file may open without any sound, which gives a null pointer and not an error.
      if (const auto sound = decoder.OpenVideoSound(file)) sound->Read(samples);
    } catch (const MediaError&) {
      // Other exception types are not caught and so fail the test.
      ++errors;
    }
  }
  EXPECT_GT(errors, 0);
}

TEST_F(Media, ALoopingVoiceReachesTheDeviceForLongerThanItsClip) {
  const auto recording = folder.Path() / "heard.wav";
  Files::WriteAtomically(file, AsBytes("drivers=wave\nsample-type=int16\nchannels=mono\n"
                                       "frequency=22050\n[wave]\nfile=" +
                                       recording.string()));
  // OpenAL Soft reads its settings when it starts, so they must be in place before the output is
  // made. The driver variable is cleared because it would override the file's choice.
  setenv("ALSOFT_CONF", file.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  OpenAlOutput output;
  const auto voice = std::make_shared<Engine::Voice>();
  voice->open = [this] { return decoder.OpenSound(kSound); };
  voice->loop = true;
  output.Play(voice);
  EXPECT_TRUE(Testing::Eventually([&] {
    const auto bytes = Files::Read(recording).value_or(Engine::Bytes());
    // Half a second of 16-bit mono at 22,050 Hz is 22,050 bytes, so more than 30,000 loud ones
    // need the clip to repeat. Bytes close to 0 or 255 are skipped, as silence and very soft
    // samples consist of them.
    return std::ranges::count_if(bytes, [](auto byte) { return byte > 1 && byte < 254; }) > 30'000;
  }));
}

}  // namespace
}  // namespace Platform
