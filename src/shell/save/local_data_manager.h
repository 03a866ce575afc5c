#pragma once

#include <string>

#include "engine/prelude.h"
#include "shell/save/user_data.h"

// Holds the child's progress. The file is read once; whoever changes `userData` saves it.
class LocalDataManager : public Object {
 public:
  static constexpr char kResourceName[] = "Data manager";

  static LocalDataManager& Instance();

  void Describe(Fields& fields);
  void SaveLocalData();

  std::string dataFileName;
  UserData userData;

 private:
  static void Setup();
  void OnApplicationPause(bool paused);

  static inline Ref<LocalDataManager> _instance;
  bool _isOff = false;  // with no settings there is no file to save to
};
