#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/data/binding.h"
#include "engine/data/data_node.h"

namespace Engine {

// How a field of type T is read from data and adjusted in a copy; see codecs.h.
template <class T>
struct Codec;

// The list that a `Describe(Fields&)` fills: which members data files set, under which keys.
class Fields {
 public:
  template <class Record>
  static Fields Of(Record& record) {
    Fields fields;
    record.Describe(fields);
    return fields;
  }

  template <class T>
  void Required(std::string_view key, T& member) {
    _fields.push_back({key, true, &member, ReadAs<T>, CopyAs<T>});
  }

  // The member keeps its value when the key is left out.
  template <class T>
  void Optional(std::string_view key, T& member) {
    _fields.push_back({key, false, &member, ReadAs<T>, CopyAs<T>});
  }

  // For a plain value with a notation of its own; `read` takes a node and gives the value.
  template <class T, class Reader>
  void Optional(std::string_view key, T& member, Reader read) {
    _fields.push_back({key, false, &member,
                       [read](void* to, const DataNode& node, const Binding&) {
                         *static_cast<T*>(to) = read(node);
                       },
                       [](void* to, const void* from, const CopyMap&) {
                         *static_cast<T*>(to) = *static_cast<const T*>(from);
                       }});
  }

  // Offers an operation to the `BoundEvent`s of data files.
  void Action(std::string_view name, std::function<void()> action);
  std::function<void()> FindAction(std::string_view name) const;

  void Read(const DataNode& map, const Binding& binding = {}) const;
  // Takes the values of another record of the same type.
  void CopyFrom(const Fields& original, const CopyMap& copies) const;

 private:
  struct Field {
    std::string_view key;
    bool required;
    void* member;
    std::function<void(void*, const DataNode&, const Binding&)> read;
    void (*copy)(void* to, const void* from, const CopyMap&);
  };

  template <class T>
  static void ReadAs(void* to, const DataNode& node, const Binding& binding) {
    Codec<T>::Read(*static_cast<T*>(to), node, binding);
  }

  template <class T>
  static void CopyAs(void* to, const void* from, const CopyMap& copies) {
    Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
  }

  std::vector<Field> _fields;
  std::vector<std::pair<std::string_view, std::function<void()>>> _actions;
};

}  // namespace Engine

#include "engine/data/codecs.h"
