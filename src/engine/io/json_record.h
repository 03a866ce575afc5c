#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"

// JSON for plain records. A record lists its fields once, in the order in which they are written:
//
//   struct Entry {
//     void VisitFields(auto&& visit) { visit("_id", _id); visit("names", names); }
//     int _id = 0;
//     std::vector<std::string> names;
//   };
//
// Fields are bool, int, float, std::string, records, and vectors of those.
namespace Engine {
namespace JsonDetail {

void Read(const Json& json, bool& field);
void Read(const Json& json, int& field);
void Read(const Json& json, float& field);
void Read(const Json& json, std::string& field);
template <class Record>
void Read(const Json& json, Record& record);

template <class Item>
void Read(const Json& json, std::vector<Item>& list) {
  const auto* array = json.As<Json::Array>();
  if (array == nullptr) throw JsonError("expected an array");
  list.clear();
  for (const Json& item : *array) Read(item, list.emplace_back());
}

template <class Record>
void Read(const Json& json, Record& record) {
  if (json.As<Json::Object>() == nullptr) throw JsonError("expected an object");
  record.VisitFields([&json](std::string_view name, auto& field) {
    const Json* member = json.Find(name);
    if (member == nullptr || member->As<std::nullptr_t>() != nullptr) return;
    try {
      Read(*member, field);
    } catch (const JsonError& error) {
      throw JsonError(std::string(name) + ": " + error.what());
    }
  });
}

Json Write(bool field);
Json Write(int field);
Json Write(float field);
Json Write(std::string& field);
template <class Record>
Json Write(Record& record);

template <class Item>
Json Write(std::vector<Item>& list) {
  Json::Array array;
  for (Item& item : list) array.push_back(Write(item));
  return {std::move(array)};
}

template <class Record>
Json Write(Record& record) {
  Json::Object object;
  record.VisitFields([&object](std::string_view name, auto& field) {
    object.push_back({std::string(name), Write(field)});
  });
  return {std::move(object)};
}

}  // namespace JsonDetail

// The record as compact JSON.
template <class Record>
std::string ToJson(Record record) {
  return JsonDetail::Write(record).Dump();
}

// A new record filled by field name. Unknown keys are ignored; a missing or null one keeps its
// default. Servers mix up numbers and numeric strings, so each is taken for the other. Throws
// JsonError for anything else that does not fit.
template <class Record>
Record FromJson(std::string_view text) {
  Record record{};
  JsonDetail::Read(Json::Parse(text), record);
  return record;
}

}  // namespace Engine
