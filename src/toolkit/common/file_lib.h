#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/io/files.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"

namespace ORU::Common {

// Files by their short path, which is relative to the persistent data folder, and downloads.
class FileLib {
 public:
  template <class Result>
  using Completion = std::function<void(bool ok, const Result&)>;
  using Progress = std::function<void(float)>;

  // Downloads are routines on `host` and end with it. A failure is logged and completes with false
  // and an empty result. Callbacks may be empty.
  static void DownloadText(Component& host, std::string url, Completion<std::string> onComplete,
                           Progress onProgress = {});
  // The result is the full path of the file.
  static void DownloadAndSaveVideo(Component& host, std::string videoUrl,
                                   const std::string& shortPath, Completion<std::string> onComplete,
                                   Progress onProgress = {});
  static void DownloadTexture(Component& host, std::string imageUrl, Completion<Sprite> onComplete,
                              Progress onProgress = {});

  // The sprite's whole texture as a PNG.
  static Bytes ConvertSpriteToBytes(const Sprite& sprite);
  // From a PNG or a JPEG; empty when the bytes are neither.
  static Sprite ConvertBytesToSprite(std::span<const std::uint8_t> bytes);

  static std::string ConvertShortPathToFullPath(const std::string& shortPath);
  static bool CheckFileOnDisk(const std::string& shortPath);

  // These four throw IoError. A missing file loads as nothing, and deleting it is no error.
  static void SaveFileOnDisk(const std::string& shortPath, std::span<const std::uint8_t> bytes);
  static std::optional<Bytes> LoadFileOnDisk(const std::string& shortPath);
  // The destination must not exist.
  static void CopyFile(const std::string& source, const std::string& destination);
  static void DeleteFile(const std::string& shortPath);
};

}  // namespace ORU::Common
