#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

// A fault in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value of a YAML file that knows where it was written. Whatever finds the wrong thing there
// throws a `DataError`.
class DataNode {
 public:
  // `file` is the path below the assets folder.
  static DataNode Parse(const std::string& text, const std::string& file);

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsScalar() const { return _kind == Kind::Scalar; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }

  const std::string& AsString() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  Vec2 AsVec2() const;
  // [x, y, z], or [x, y] with the given z.
  Vec3 AsVec3(float z = 0) const;
  Color AsColor() const;
  // The index of the value among `choices`.
  int AsChoice(const std::vector<std::string_view>& choices) const;
  // An asset's name. One that starts with "./" or "../" is taken from this file's folder.
  std::string AsAssetName() const;

  const std::vector<DataNode>& Items() const;
  // The values of a map, in order; each knows its key. Nothing at all counts as an empty map.
  const std::vector<DataNode>& Members() const;
  const std::string& Key() const { return _key; }
  const DataNode* Find(std::string_view key) const;
  const DataNode& Get(std::string_view key) const;
  void AllowOnly(const std::vector<std::string_view>& keys) const;

  // Lays `patch` over this node: maps are merged key by key, anything else is replaced.
  void Merge(const DataNode& patch);
  // A map that holds this node under `key`.
  DataNode Wrapped(std::string key) const;

  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class YamlReader;
  enum class Kind { Null, Scalar, List, Map };

  [[noreturn]] void FailExpecting(std::string_view expected) const;

  Kind _kind = Kind::Null;
  std::string _key;
  std::string _text;
  std::vector<DataNode> _children;
  std::shared_ptr<const std::string> _file;
  int _line = 0;
};

}  // namespace Engine
