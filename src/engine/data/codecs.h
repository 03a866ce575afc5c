#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/data/assets.h"
#include "engine/data/fields.h"

namespace Engine {

// Runs a record's own check of its fields and reports what it throws as a fault of `where`.
void RunOnFieldsBound(const std::function<void()>& check, const DataNode& where);

// Plain values; enums, which list their names in order in a function `EnumNames(TheEnum)` beside
// them; types with a `static T FromData(const DataNode&)`; and records with a `Describe`, which
// may check themselves in an `OnFieldsBound`.
template <class T>
struct Codec {
  static constexpr bool kIsRecord = requires(T & record, Fields& fields) {
    record.Describe(fields);
  };

  static void Read(T& value, const DataNode& node, [[maybe_unused]] const Binding& binding) {
    if constexpr (std::is_same_v<T, bool>) {
      value = node.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
      value = node.AsInt();
    } else if constexpr (std::is_same_v<T, float>) {
      value = node.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = node.AsString();
    } else if constexpr (std::is_same_v<T, Vec2>) {
      value = node.AsVec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
      value = node.AsVec3();
    } else if constexpr (std::is_same_v<T, Color>) {
      value = node.AsColor();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(node.AsChoice(EnumNames(T{})));
    } else if constexpr (kIsRecord) {
      Fields::Of(value).Read(node, binding);
      if constexpr (requires { value.OnFieldsBound(); }) {
        RunOnFieldsBound([&value] { value.OnFieldsBound(); }, node);
      }
    } else {
      value = T::FromData(node);
    }
  }

  static void Copy(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
    to = from;
    if constexpr (kIsRecord) Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), copies);
  }
};

// An object or one of its components, by path. `~` is none.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const DataNode& node, const Binding& binding) {
    value = node.IsNull() ? nullptr : binding.ResolveAs<T>(node);
  }

  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    const auto copy = copies.find(from.Get());
    to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const DataNode& node, const Binding& binding) {
    list.clear();
    for (const DataNode& item : node.Items()) Codec<T>::Read(list.emplace_back(), item, binding);
  }

  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
    to.clear();
    for (const T& item : from) Codec<T>::Copy(to.emplace_back(), item, copies);
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  using Map = std::map<std::string, T>;

  static void Read(Map& map, const DataNode& node, const Binding& binding) {
    for (const DataNode& item : node.Members()) Codec<T>::Read(map[item.Key()], item, binding);
  }

  static void Copy(Map& to, const Map& from, const CopyMap& copies) {
    for (const auto& [key, item] : from) Codec<T>::Copy(to[key], item, copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const DataNode& node, const Binding& binding) {
    if (node.IsNull()) return value.reset();
    Codec<T>::Read(value.emplace(), node, binding);
  }

  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    if (!from) return to.reset();
    Codec<T>::Copy(to.emplace(), *from, copies);
  }
};

// The settings asset of that resource name, shared for the run; null when there is no such file.
template <class T>
std::shared_ptr<T> LoadSettings(std::string_view resourceName) {
  const std::string name = Assets::FromResourceName("settings", resourceName);
  return Assets::Cached<T>(name, [&name]() -> std::shared_ptr<T> {
    const DataNode* data = Assets::FindData(name);
    if (!data) return nullptr;
    auto settings = std::make_shared<T>();
    Codec<T>::Read(*settings, *data, {});
    return settings;
  });
}

// A settings asset, by name.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const DataNode& node, const Binding&) {
    value = LoadSettings<std::remove_const_t<T>>(node.AsAssetName());
    if (!value) node.Fail("expected a data file, but there is no '" + node.AsAssetName() + "'");
  }

  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap&) {
    to = from;
  }
};

}  // namespace Engine
