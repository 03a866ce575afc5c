#pragma once

#include <concepts>
#include <string>

#include "engine/core/per_run.h"
#include "shell/save/binary_data.h"

// Files of records, named by their path below the persistent folder. Failures are logged.
namespace RecordFile {

enum class Found {
  Nothing,  // no file, or one that is no record: that one is moved aside, not lost
  Whole,
  Mended,  // a record with parts that could not be read: the file is moved aside, not lost
};
Found Read(const std::string& dataPath, BinaryData& record);

// Whatever happens meanwhile, the file ends up with either the old record or the new one.
void Write(const std::string& dataPath, const BinaryData& record);

}  // namespace RecordFile

// Keeps one record of type T in one file.
template <std::derived_from<BinaryData> T>
class BinaryDataManager {
 public:
  // Below the persistent folder; starts with "/".
  static std::string& dataPath() { return Engine::PerRun<BinaryDataManager>()._dataPath; }

  static T LoadData() {
    T data;
    switch (RecordFile::Read(dataPath(), data)) {
      case RecordFile::Found::Nothing:
        return SetupDefaultData();
      case RecordFile::Found::Mended:
        // The file stays whole meanwhile, as a new one does.
        SaveData(data);
        break;
      case RecordFile::Found::Whole:
        break;
    }
    return data;
  }

  static void SaveData(const T& data) { RecordFile::Write(dataPath(), data); }

 private:
  static T SetupDefaultData() {
    T data;
    data.SetupDefault();
    SaveData(data);
    return data;
  }

  std::string _dataPath;
};
