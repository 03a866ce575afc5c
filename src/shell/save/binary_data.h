#pragma once

#include <string>
#include <string_view>

// A record that is kept in a file of its own; see BinaryDataManager.
class BinaryData {
 public:
  virtual ~BinaryData() = default;

  // Fills a record that has just been made.
  virtual void SetupDefault() = 0;

  virtual std::string ToStream() const = 0;
  // False when the bytes are not a whole record of this type.
  virtual bool FromStream(std::string_view bytes) = 0;
};
