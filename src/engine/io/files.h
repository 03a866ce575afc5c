#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file could not be read or written; the text names the file and the reason.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a run keeps its files. A service.
struct DataFolders {
  std::filesystem::path persistent;   // the player's own files; survives updates
  std::filesystem::path application;  // the files that ship with the game
};

namespace Files {

// All bytes of the file, or nothing when there is no such file. Throws IoError.
std::optional<Bytes> Read(const std::filesystem::path& path);

// Creates or replaces the file, and its folder, so that a crash or a full disk at any moment leaves
// either the old bytes or the new ones. Throws IoError.
void WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// As `WriteAtomically`, with the bytes of another file.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives a file another name in one durable step, replacing what had that name. Throws IoError.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

// A missing file is no error. Throws IoError.
void Delete(const std::filesystem::path& path);

bool Exists(const std::filesystem::path& path);

}  // namespace Files
}  // namespace Engine
