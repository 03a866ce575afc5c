/*
 * Loads the progress on the first call of Instance, and saves it on request, on pause and on quit.
 * Setup must name the file before it loads, because Store reads and writes whatever path is set at
 * that moment.
 */
#include "shell/save/local_data_manager.h"

#include "engine/data/codecs.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "toolkit/common/ddol.h"

using ORU::Common::DDOL;
using Store = BinaryDataManager<LocalData>;

LocalDataManager& LocalDataManager::Instance() {
  if (!_instance) Setup();
  return *_instance;
}

void LocalDataManager::Describe(Fields& fields) { fields.Required("dataFileName", dataFileName); }

void LocalDataManager::SaveLocalData() {
  Log::Info("save data");
  if (_isOff) return;
  LocalData record;
  record.Pack(userData);
  Store::SaveData(record);
}

void LocalDataManager::Setup() {
  _instance = LoadSettings<LocalDataManager>(kResourceName).get();
  if (!_instance) {
    Log::Error("There are no settings '{}': progress lasts only until the game is closed",
               kResourceName);
    // An object without settings takes their place, so that Instance still has something to
    // return; `_isOff` then turns each save into a mere log line.
    _instance = &PerRun<LocalDataManager>();
    _instance->_isOff = true;
    return;
  }
  Store::dataPath() = "/" + _instance->dataFileName + ".oru";
  _instance->userData = Store::LoadData().Unpack();
  // Subscribed only after loading, so a pause or quit cannot write empty progress over the file.
  DDOL::Instance().OnApplicationPauseE.Add(_instance, &LocalDataManager::OnApplicationPause);
  DDOL::Instance().OnApplicationQuitE.Add(_instance, &LocalDataManager::SaveLocalData);
}

void LocalDataManager::OnApplicationPause(bool paused) {
  Log::Info("local data {}", paused ? "True" : "False");
  if (paused) SaveLocalData();
}
