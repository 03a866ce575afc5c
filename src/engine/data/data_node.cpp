/*
 * Gives typed access to a parsed value, and throws a DataError with its place when the value does
 * not fit. The readers check the kind or text and report through FailExpecting, which words the
 * message, and Fail, which adds file and line. Merge and Wrapped reshape nodes for templates and
 * keep those places with the values.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace Engine {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
  // The whole text has to be used up: "12px" stops at the p and is refused, as is a number out of
  // range.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

}  // namespace

void DataNode::Fail(std::string_view message) const {
  // A node that no file gave, such as a default one, reports "?:0:".
  throw DataError(fmt::format("{}:{}: {}", _file ? *_file : "?", _line, message));
}

void DataNode::FailExpecting(std::string_view expected) const {
  // In the order of Kind. The scalar's entry is empty because its text is shown instead.
  constexpr const char* kKinds[] = {"nothing", "", "a list", "a map"};
  Fail(fmt::format("expected {}{}, found {}", expected, _key.empty() ? "" : " for '" + _key + "'",
                   IsScalar() ? "'" + _text + "'" : kKinds[static_cast<int>(_kind)]));
}

const std::string& DataNode::AsString() const {
  if (!IsScalar()) FailExpecting("a text");
  return _text;
}

// The index in the list is the value, so only these two spellings pass.
bool DataNode::AsBool() const { return AsChoice({"false", "true"}) == 1; }

int DataNode::AsInt() const {
  int number = 0;
  if (!ParseNumber(_text, number)) FailExpecting("a whole number");
  return number;
}

float DataNode::AsFloat() const {
  float number = 0;
  // from_chars also accepts "inf" and "nan".
  if (!ParseNumber(_text, number) || !std::isfinite(number)) FailExpecting("a number");
  return number;
}

Vec2 DataNode::AsVec2() const {
  if (!IsList() || _children.size() != 2) FailExpecting("[x, y]");
  return {_children[0].AsFloat(), _children[1].AsFloat()};
}

Vec3 DataNode::AsVec3(float z) const {
  // With z = 5, [1, 2] gives (1, 2, 5); AsVec2 refuses other lengths.
  if (!IsList() || _children.size() != 3) return {AsVec2(), z};
  return {_children[0].AsFloat(), _children[1].AsFloat(), _children[2].AsFloat()};
}

Color DataNode::AsColor() const {
  if (IsList() && _children.size() == 4) {
    return {_children[0].AsFloat(), _children[1].AsFloat(), _children[2].AsFloat(),
            _children[3].AsFloat()};
  }
  const auto color = Color::Parse(_text);
  if (!color) FailExpecting("a colour such as \"#ff8800\", in quotes, or [r, g, b, a]");
  return *color;
}

int DataNode::AsChoice(const std::vector<std::string_view>& choices) const {
  const auto choice = std::ranges::find(choices, _text);
  if (choice == choices.end()) FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
  return static_cast<int>(choice - choices.begin());
}

std::string DataNode::AsAssetName() const {
  if (!AsString().starts_with('.')) return _text;
  // In menus/main/a.yaml, "../b" gives menus/main/../b and then menus/b.
  return (std::filesystem::path(*_file).parent_path() / _text).lexically_normal();
}

const std::vector<DataNode>& DataNode::Items() const {
  if (!IsList()) FailExpecting("a list");
  return _children;
}

const std::vector<DataNode>& DataNode::Members() const {
  if (!IsMap() && !IsNull()) FailExpecting("a map");
  return _children;
}

const DataNode* DataNode::Find(std::string_view key) const {
  const auto member = std::ranges::find(Members(), key, &DataNode::_key);
  return member == _children.end() ? nullptr : &*member;
}

const DataNode& DataNode::Get(std::string_view key) const {
  const DataNode* member = Find(key);
  if (!member) Fail(fmt::format("expected the key '{}'", key));
  return *member;
}

void DataNode::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const DataNode& member : Members()) {
    if (std::ranges::find(keys, member._key) != keys.end()) continue;
    member.Fail(fmt::format("unknown key '{}'; expected {}{}", member._key,
                            keys.empty() ? "none" : "one of ", fmt::join(keys, ", ")));
  }
}

// {a: 1, b: [2, 3]} with the patch {b: [4]} gives {a: 1, b: [4]}. A replaced value takes the
// patch's file and line, so later faults point there.
void DataNode::Merge(const DataNode& patch) {
  if (!IsMap() || !patch.IsMap()) {
    *this = patch;
    return;
  }
  for (const DataNode& member : patch._children) {
    const auto own = std::ranges::find(_children, member._key, &DataNode::_key);
    if (own == _children.end()) {
      _children.push_back(member);
    } else {
      own->Merge(member);
    }
  }
}

DataNode DataNode::Wrapped(std::string key) const {
  DataNode map;
  map._kind = Kind::Map;
  map._file = _file;
  // The wrapper takes this place too, so a fault about the map itself names a real line.
  map._line = _line;
  map._children.emplace_back(*this)._key = std::move(key);
  return map;
}

}  // namespace Engine
