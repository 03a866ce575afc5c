/*
 * Downloads from a server inside the test process and checks what reaches the completion callback
 * and the disk. Each download writes into an Outcome, and the test steps the game until that
 * Outcome is filled before it looks at the result. Failures must come back as a completed call
 * with false, and each one must also be logged.
 */
#include "toolkit/common/file_lib.h"

#include <fstream>

#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using ORU::Common::FileLib;
using Testing::Eventually;

class Downloads : public GameTest {
 protected:
  template <class Result>
  struct Outcome {
    // Empty means the download has not ended, which keeps a pending one apart from a failed one.
    std::optional<bool> ok;
    Result result{};
  };

  template <class Result>
  FileLib::Completion<Result> Into(Outcome<Result>& outcome) {
    // The callback holds a reference, so the Outcome must live until the download ends; the tests
    // await every one they start.
    return [&outcome](bool ok, const Result& result) {
      outcome.ok = ok;
      outcome.result = result;
    };
  }

  template <class Result>
  void AwaitEnd(const Outcome<Result>& outcome) {
    // Frames are stepped between polls so that the host's routines can advance. A failed ASSERT
    // here leaves only this helper, and the test itself goes on.
    ASSERT_TRUE(Eventually([&] { return outcome.ok.has_value(); }, [this] { Step(); }));
  }

  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  Testing::LoopbackServer server;
  // The downloads need some component as their host, and a CanvasGroup serves for that.
  Component& host =
      *Spawn("{name: Host, components: {CanvasGroup: {}}}")->GetComponent<CanvasGroup>();
};

TEST_F(Downloads, AWholeTextAndAWholeVideoArriveAndTheVideoIsSaved) {
  server.Serve("/text", {"hello"});
  server.Serve("/clip.mp4", {"not really a film, but bytes"});
  Outcome<std::string> text, video;
  // Both downloads are under way on one host at the same time, so neither may disturb the other's
  // result.
  FileLib::DownloadText(host, server.Url("/text"), Into(text));
  FileLib::DownloadAndSaveVideo(host, server.Url("/clip.mp4"), "temp_video_0.mp4", Into(video));
  AwaitEnd(text);
  AwaitEnd(video);
  EXPECT_EQ(text.ok, true);
  EXPECT_EQ(text.result, "hello");
  EXPECT_EQ(video.ok, true);
  EXPECT_EQ(video.result, FileLib::ConvertShortPathToFullPath("temp_video_0.mp4"));
  EXPECT_EQ(Contents(video.result), "not really a film, but bytes");
}

TEST_F(Downloads, ACutShortReplyOrAPictureThatCannotBeReadIsAFailure) {
  server.Serve("/short", {.body = "half", .isCutShort = true});
  server.Serve("/picture.png", {"these bytes are no picture"});
  Outcome<std::string> text, video;
  Outcome<Sprite> picture;
  FileLib::DownloadText(host, server.Url("/short"), Into(text));
  // The same cut reply is used for text and video: the text must not hand on "half", and the video
  // must leave no file behind.
  FileLib::DownloadAndSaveVideo(host, server.Url("/short"), "temp_video_1.mp4", Into(video));
  // This reply arrives whole, so the failure comes from decoding the picture and not from the
  // transfer.
  FileLib::DownloadTexture(host, server.Url("/picture.png"), Into(picture));
  AwaitEnd(text);
  AwaitEnd(video);
  AwaitEnd(picture);
  EXPECT_EQ(text.ok, false);
  EXPECT_EQ(text.result, "");
  EXPECT_EQ(video.ok, false);
  EXPECT_FALSE(FileLib::CheckFileOnDisk("temp_video_1.mp4"));
  EXPECT_EQ(picture.ok, false);
  EXPECT_FALSE(picture.result);
  EXPECT_EQ(game().TakeErrors().size(), 3u) << "each failure is logged";
}

TEST_F(Downloads, AVideoThatCannotBeWrittenIsAFailure) {
  server.Serve("/clip.mp4", {"bytes"});
  // A folder stands where the file should go.
  std::filesystem::create_directories(FileLib::ConvertShortPathToFullPath("clip.mp4") + "/inside");
  Outcome<std::string> video;
  FileLib::DownloadAndSaveVideo(host, server.Url("/clip.mp4"), "clip.mp4", Into(video));
  AwaitEnd(video);
  EXPECT_EQ(video.ok, false);
  // The transfer itself succeeds, so the single error belongs to the write.
  EXPECT_EQ(game().TakeErrors().size(), 1u);
}

}  // namespace
