/*
 * Reads, replaces, renames and deletes whole files through POSIX calls, and reports failures as
 * IoError. WriteAtomically writes and flushes a temporary file, then Rename puts it in place and
 * flushes the folder. Copy is Read followed by WriteAtomically, so it holds the whole file in
 * memory.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// Used only when open creates the file; the process's umask may take bits away.
constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

// Owns one file descriptor and closes it on every way out, exceptions included. A failed open
// leaves it negative, with the reason in errno.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : _fd(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) ::close(_fd);
  }

  bool IsOpen() const { return _fd >= 0; }
  int Get() const { return _fd; }

 private:
  int _fd;
};

[[noreturn]] void Fail(const char* action, const fs::path& path) {
  // Reads errno first, before other calls can change it. Callers must come here straight after the
  // failed call.
  const std::string reason = std::generic_category().message(errno);
  throw IoError(std::string("Cannot ") + action + " " + path.string() + ": " + reason);
}

void WriteAndFlush(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("write", path);
  // One write may take only part of the bytes, so the rest goes round again. An interrupted call
  // (EINTR) took none and is simply repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  // Must succeed before the caller renames, or the new name could point to bytes that never
  // reached the disk.
  if (::fsync(file.Get()) != 0) Fail("flush", path);
}

// A change of name is only durable once the folder itself is flushed. Not every file system can.
void FlushFolderOf(const fs::path& path) {
  const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) ::fsync(folder.Get());
}

}  // namespace

std::optional<Bytes> Read(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) {
    // ENOTDIR means that a part of the path is a file, so there can't be anything below it.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("read", path);
  }
  Bytes bytes;
  std::array<std::uint8_t, kReadChunk> chunk;
  // Zero is the end of the file and ends the loop; a negative count enters it and is sorted out
  // there.
  while (const ssize_t count = ::read(file.Get(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  return bytes;
}

void WriteAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  // Not looked at: if the folder is missing, opening the temporary file fails and gives the
  // reason.
  std::error_code reportedByTheWrite;
  fs::create_directories(path.parent_path(), reportedByTheWrite);
  // In the same folder, as rename can't cross file systems: save.dat is written as save.dat.tmp.
  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteAndFlush(temporary, bytes);
    Rename(temporary, path);
  } catch (const IoError&) {
    ::unlink(temporary.c_str());
    throw;
  }
}

void Copy(const fs::path& from, const fs::path& to) {
  const auto bytes = Read(from);
  if (!bytes) throw IoError("Cannot copy " + from.string() + ": there is no such file");
  WriteAtomically(to, *bytes);
}

void Rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
  FlushFolderOf(to);
}

void Delete(const fs::path& path) {
  if (::unlink(path.c_str()) == 0) {
    FlushFolderOf(path);
  } else if (errno != ENOENT) {
    Fail("delete", path);
  }
}

bool Exists(const fs::path& path) {
  std::error_code readsAsMissing;
  // False for a folder, and also when the path can't be examined.
  return fs::is_regular_file(path, readsAsMissing);
}

}  // namespace Engine::Files
