#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// A few named integers and texts that outlive the run. A service; the engine saves it when the
// application pauses or quits.
class KeyValueStore {
 public:
  // Reads the file. One that is missing or damaged reads as empty.
  explicit KeyValueStore(std::filesystem::path file);

  bool HasKey(const std::string& key) const { return _entries.contains(key); }
  // An absent entry, or one of the other type, reads as 0 or as the empty text.
  int GetInt(const std::string& key) const { return Get<int>(key); }
  std::string GetString(const std::string& key) const { return Get<std::string>(key); }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key);

  // Writes the file, atomically, if anything has changed. A failure is logged and returns false.
  bool Save();

 private:
  using Value = std::variant<int, std::string>;

  template <class T>
  T Get(const std::string& key) const {
    const auto entry = _entries.find(key);
    const T* value = entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value != nullptr ? *value : T{};
  }
  void Set(const std::string& key, Value value);
  void Load();

  std::filesystem::path _file;
  std::map<std::string, Value> _entries;
  bool _isChanged = false;
};

}  // namespace Engine
