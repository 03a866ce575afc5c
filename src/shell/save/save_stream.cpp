/*
 * Wraps a text in the fixed records of a binary stream and takes it out again. Wrap writes the
 * preamble, the text's length, the text and an end marker. Unwrap goes the same way, but compares
 * the preamble as a whole instead of parsing it, so a change to any value in Preamble makes
 * existing files unreadable.
 */
#include "shell/save/save_stream.h"

#include <cstdint>

namespace SaveStream {
namespace {

enum class Record : char {
  SerializationHeader = 0,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberReference = 9,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySingleString = 17,
};
enum class MemberType : char { StringArray = 6 };
// Unscoped and based on int32_t, so that an id goes to the four-byte Put, while the scoped enums
// above take one byte each. The ids after kRoot count on as 2, 3 and 4.
enum ObjectId : std::int32_t { kNoHeader = -1, kRoot = 1, kLibrary, kArray, kString };

// Stored files carry this name, so it can never change.
constexpr std::string_view kLibraryName =
    "Tobrik, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A string's length is written seven bits at a time, lowest first, in at most five bytes.
constexpr int kLengthBits = 7;
constexpr int kMaxLengthBytes = 5;
constexpr unsigned kLengthContinues = 1u << kLengthBits;

void Put(std::string& out, Record record) { out += static_cast<char>(record); }
void Put(std::string& out, MemberType type) { out += static_cast<char>(type); }

void Put(std::string& out, std::int32_t number) {
  // The lowest byte goes first, whatever the machine's own order: 1 becomes 1, 0, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift);
}

void Put(std::string& out, std::string_view text) {
  std::size_t length = text.size();
  for (; length >= kLengthContinues; length >>= kLengthBits) {
    // The cast keeps the low eight bits, of which the top one says that more follow. A length of
    // 300 gives 172 (44 + 128) and then 2.
    out += static_cast<char>(length | kLengthContinues);
  }
  out += static_cast<char>(length);
  out += text;
}

template <class... Values>
std::string Encode(const Values&... values) {
  std::string out;
  (Put(out, values), ...);
  return out;
}

// Everything up to the string's length; the same in every save file.
std::string Preamble() {
  constexpr int kMajorVersion = 1, kMinorVersion = 0, kMemberCount = 1, kArrayLength = 1;
  return Encode(Record::SerializationHeader, kRoot, kNoHeader, kMajorVersion, kMinorVersion) +
         Encode(Record::BinaryLibrary, kLibrary, kLibraryName) +
         Encode(Record::ClassWithMembersAndTypes, kRoot, "LocalData", kMemberCount, "data",
                MemberType::StringArray, kLibrary) +
         Encode(Record::MemberReference, kArray) +
         Encode(Record::ArraySingleString, kArray, kArrayLength) +
         Encode(Record::BinaryObjectString, kString);
}

// Moves `bytes` past the length it reads: 172 and 2 give 44 + 2 * 128 = 300. Gives nothing when
// the bytes run out or the fifth still says that more follow.
std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
  std::uint64_t length = 0;
  for (int i = 0; i < kMaxLengthBytes && !bytes.empty(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    length |= std::uint64_t{byte % kLengthContinues} << (i * kLengthBits);
    if (byte < kLengthContinues) return length;
  }
  return std::nullopt;
}

}  // namespace

std::string Wrap(std::string_view text) { return Preamble() + Encode(text, Record::MessageEnd); }

std::optional<std::string> Unwrap(std::string_view bytes) {
  const std::string preamble = Preamble();
  if (!bytes.starts_with(preamble)) return std::nullopt;
  bytes.remove_prefix(preamble.size());

  const auto length = TakeLength(bytes);
  // A length equal to what is left is refused too, since the end marker needs one byte after the
  // text.
  if (!length || *length >= bytes.size()) return std::nullopt;
  if (bytes[*length] != static_cast<char>(Record::MessageEnd)) return std::nullopt;
  return std::string(bytes.substr(0, *length));
}

}  // namespace SaveStream
