/*
 * Applies the field list of a Describe to data or to another record. The list holds pointers to
 * the record's members, so it is usable only while that record lives.
 */
#include "engine/data/fields.h"

namespace Engine {

void Fields::Action(std::string_view name, std::function<void()> action) {
  _actions.emplace_back(name, std::move(action));
}

std::function<void()> Fields::FindAction(std::string_view name) const {
  for (const auto& [offered, action] : _actions) {
    if (offered == name) return action;
  }
  return nullptr;
}

void Fields::Read(const DataNode& map, const Binding& binding) const {
  std::vector<std::string_view> keys;
  for (const Field& field : _fields) keys.push_back(field.key);
  map.AllowOnly(keys);

  for (const Field& field : _fields) {
    const DataNode* node = field.required ? &map.Get(field.key) : map.Find(field.key);
    if (node) field.read(field.member, *node, binding);
  }
}

// Fields are paired by index, so Describe must list the same fields in the same order for both
// records.
void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    _fields[i].copy(_fields[i].member, original._fields[i].member, copies);
  }
}

void RunOnFieldsBound(const std::function<void()>& check, const DataNode& where) {
  try {
    check();
  } catch (const DataError&) {
    // Already has its place; wrapping it would put a second one in front.
    throw;
  } catch (const std::exception& error) {
    where.Fail(error.what());
  }
}

}  // namespace Engine
