/*
 * Moves single fields between Json and bool, int, float and string. The Read overloads accept some
 * neighbouring types, and throw JsonError before they touch the field.
 */
#include "engine/io/json_record.h"

#include <cmath>
#include <limits>

namespace Engine::JsonDetail {

void Read(const Json& json, bool& field) {
  const auto* flag = json.As<bool>();
  if (flag == nullptr) throw JsonError("expected true or false");
  field = *flag;
}

void Read(const Json& json, int& field) {
  const auto integer = json.ToInteger();
  // Accepts 7, 7.0 and "7"; 2147483648 is refused rather than wrapped.
  if (!integer || !std::in_range<int>(*integer)) throw JsonError("expected a 32-bit integer");
  field = static_cast<int>(*integer);
}

void Read(const Json& json, float& field) {
  const auto* real = json.As<double>();
  // A double too large for a float, such as 1e39, fails here and also in ToInteger, so it is
  // refused.
  if (real != nullptr && std::abs(*real) <= std::numeric_limits<float>::max()) {
    field = static_cast<float>(*real);
  } else if (const auto integer = json.ToInteger()) {
    field = static_cast<float>(*integer);
  } else {
    throw JsonError("expected a number");
  }
}

void Read(const Json& json, std::string& field) {
  if (const auto* text = json.As<std::string>()) {
    field = *text;
  } else if (json.As<std::int64_t>() != nullptr || json.As<double>() != nullptr) {
    // Numbers are taken as their JSON text: 12 becomes "12". Booleans and null are refused.
    field = json.Dump();
  } else {
    throw JsonError("expected a string");
  }
}

Json Write(bool field) { return {field}; }
// Widened so that the variant takes its integer alternative.
Json Write(int field) { return {std::int64_t{field}}; }
Json Write(float field) { return {double{field}}; }
Json Write(std::string& field) { return {field}; }

}  // namespace Engine::JsonDetail
