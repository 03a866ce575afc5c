#pragma once

#include <string>
#include <string_view>

#include "engine/io/json_record.h"

namespace ORU::Common {

// Records to indented JSON text and back.
class JsonTool {
 public:
  static constexpr std::string_view INDENT_STRING = "    ";

  // Indents compact JSON. The exact output is part of the save file's format.
  static std::string FormatJson(std::string_view str);

  template <class Record>
  static std::string SerializeObject(const Record& obj) {
    return FormatJson(Engine::ToJson(obj));
  }

  // Throws Engine::JsonError.
  template <class Record>
  static Record DeserializeObject(std::string_view text) {
    return Engine::FromJson<Record>(text);
  }

  // For authoring: write the application's data folder + `path` + ".json". Throw Engine::IoError.
  static void CreateJsonFile(const std::string& path, std::string_view jsonString) {
    SaveJson(path, jsonString);
  }
  static void SaveJson(const std::string& path, std::string_view jsonString);
};

}  // namespace ORU::Common

using JsonMaster = ORU::Common::JsonTool;
