#include "shell/save/binary_data_manager.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/io/files.h"

using namespace Engine;

namespace RecordFile {
namespace {

std::string FullPath(const std::string& dataPath) {
  return Services::Get<DataFolders>().persistent.string() + dataPath;
}

void MoveAside(const std::string& path, std::string_view reason) {
  std::string refuge = path + ".damaged";
  for (int number = 2; Files::Exists(refuge); ++number) {
    refuge = fmt::format("{}.damaged-{}", path, number);
  }
  try {
    Files::Rename(path, refuge);
    Log::Error("Cannot read {} ({}); it is kept as {}", path, reason, refuge);
  } catch (const IoError& error) {
    Log::Error("Cannot read {} ({}), nor move it aside: {}", path, reason, error.what());
  }
}

}  // namespace

bool Read(const std::string& dataPath, BinaryData& record) {
  const std::string path = FullPath(dataPath);
  try {
    const auto bytes = Files::Read(path);
    if (!bytes) return false;
    if (record.FromStream(AsText(*bytes))) return true;
    MoveAside(path, "it is damaged");
  } catch (const IoError& error) {
    MoveAside(path, error.what());
  }
  return false;
}

void Write(const std::string& dataPath, const BinaryData& record) {
  try {
    Files::WriteAtomically(FullPath(dataPath), AsBytes(record.ToStream()));
  } catch (const IoError& error) {
    Log::Error("Cannot save: {}", error.what());
  }
}

}  // namespace RecordFile
