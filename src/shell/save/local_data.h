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
  bool FromStream(std::string_view bytes) override;

  std::array<std::string, 1> data;
};
