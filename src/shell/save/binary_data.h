#pragma once

#include <string>
#include <string_view>
#include <vector>

// A record that is kept in a file of its own; see BinaryDataManager.
class BinaryData {
 public:
  virtual ~BinaryData() = default;

  // Fills a record that has just been made.
  virtual void SetupDefault() = 0;

  virtual std::string ToStream() const = 0;
  // False when the bytes are not a whole record of this type. Parts of a record that cannot be read
  // keep their defaults, and `unread` says which they were and why.
  virtual bool FromStream(std::string_view bytes, std::vector<std::string>& unread) = 0;
};
