/*
 * Holds named integers and texts in memory and mirrors them to one JSON object on disk. The
 * constructor loads the file, Set and DeleteKey change the map and mark it as changed, and Save
 * writes the whole map back if that mark is set. Loading does not set the mark, so a run that
 * changes nothing writes nothing.
 */
#include "engine/io/key_value_store.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"

namespace Engine {

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load();
  } catch (const std::runtime_error& error) {
    Log::Warning("Starting with an empty {}: {}", _file.string(), error.what());
    // Load fills the map entry by entry, so a bad value halfway through would otherwise leave the
    // earlier ones behind.
    _entries.clear();
  }
}

void KeyValueStore::Load() {
  const auto bytes = Files::Read(_file);
  if (!bytes) return;
  const Json json = Json::Parse(AsText(*bytes));
  const auto* object = json.As<Json::Object>();
  if (object == nullptr) throw JsonError("expected an object");
  for (const auto& [key, value] : *object) {
    if (const auto* text = value.As<std::string>()) {
      _entries[key] = *text;
    } else {
      JsonDetail::Read(value, _entries[key].emplace<int>());
    }
  }
}

void KeyValueStore::Set(const std::string& key, Value value) {
  _entries[key] = std::move(value);
  _isChanged = true;
}

void KeyValueStore::DeleteKey(const std::string& key) {
  if (_entries.erase(key) > 0) _isChanged = true;
}

bool KeyValueStore::Save() {
  if (!_isChanged) return true;
  Json::Object object;
  for (auto& [key, value] : _entries) {
    object.push_back(
        {key, std::visit([](auto& field) { return JsonDetail::Write(field); }, value)});
  }
  try {
    Files::WriteAtomically(_file, AsBytes(Json{std::move(object)}.Dump()));
    // Reached only when the write did not throw, so after a failure the next Save tries again.
    _isChanged = false;
  } catch (const IoError& error) {
    Log::Error(error.what());
  }
  return !_isChanged;
}

}  // namespace Engine
