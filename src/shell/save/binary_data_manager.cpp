/*
 * Reads and writes whole record files and turns every IoError caught here into a log line, so
 * callers of Read need only look at Found. A file that is damaged, wholly or in part, is renamed
 * before Read returns, so that the record its caller saves next does not replace it.
 */
#include "shell/save/binary_data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/io/files.h"

using namespace Engine;

namespace RecordFile {
namespace {

std::string FullPath(const std::string& dataPath) {
  // The path is appended as it stands, so it must bring its own leading slash.
  return Services::Get<DataFolders>().persistent.string() + dataPath;
}

// Where the file is now kept, or why it could not be moved.
std::string MoveAside(const std::string& path) {
  std::string refuge = path + ".damaged";
  // Earlier damaged files are kept: the names tried are ".damaged", ".damaged-2", ".damaged-3" and
  // so on.
  for (int number = 2; Files::Exists(refuge); ++number) {
    refuge = fmt::format("{}.damaged-{}", path, number);
  }
  try {
    Files::Rename(path, refuge);
    return "it is kept as " + refuge;
  } catch (const IoError& error) {
    return std::string("nor can it be moved aside: ") + error.what();
  }
}

std::string Listed(const std::vector<std::string>& unread) {
  constexpr std::size_t kNamed = 3;
  std::string list = fmt::format(
      "{}", fmt::join(unread.begin(), unread.begin() + std::min(kNamed, unread.size()), "; "));
  // Five unread parts give the first three and "and 2 more".
  if (unread.size() > kNamed) list += fmt::format(" and {} more", unread.size() - kNamed);
  return list;
}

}  // namespace

Found Read(const std::string& dataPath, BinaryData& record) {
  const std::string path = FullPath(dataPath);
  try {
    const auto bytes = Files::Read(path);
    // A file that does not exist is no error, so nothing is logged or moved.
    if (!bytes) return Found::Nothing;
    std::vector<std::string> unread;
    if (!record.FromStream(AsText(*bytes), unread)) {
      Log::Error("Cannot read {} (it is damaged); {}", path, MoveAside(path));
      return Found::Nothing;
    }
    if (unread.empty()) return Found::Whole;
    Log::Error("Cannot read all of {} ({}); {}, and the rest was read", path, Listed(unread),
               MoveAside(path));
    return Found::Mended;
  } catch (const IoError& error) {
    Log::Error("Cannot read {} ({}); {}", path, error.what(), MoveAside(path));
  }
  return Found::Nothing;
}

void Write(const std::string& dataPath, const BinaryData& record) {
  try {
    Files::WriteAtomically(FullPath(dataPath), AsBytes(record.ToStream()));
  } catch (const IoError& error) {
    Log::Error("Cannot save: {}", error.what());
  }
}

}  // namespace RecordFile
