#pragma once

#include <array>

#include "shell/save/binary_data.h"
#include "shell/save/user_data.h"

// The progress as it is stored: one string that holds the UserData as indented JSON.
class LocalData : public BinaryData {
 public:
  void Pack(const UserData& userData);
  UserData Unpack() const;

  void SetupDefault() override { Pack({}); }
  std::string ToStream() const override;
  // False unless the string is a JSON object. That is read field by field, so that a field that
  // cannot be read loses nothing else; `data` then holds the mended progress.
  bool FromStream(std::string_view bytes, std::vector<std::string>& unread) override;

  std::array<std::string, 1> data;
};
