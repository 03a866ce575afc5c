#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// The text is not JSON, or not of the shape that was asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One JSON value. Objects keep their members in order. For records see json_record.h.
struct Json {
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  // Throws JsonError, also for absurdly deep nesting.
  static Json Parse(std::string_view text);

  // The compact text: no white space outside strings.
  std::string Dump() const;

  // The member of that name (the last, if there are several), or null; also when this is no object.
  const Json* Find(std::string_view name) const;

  // A whole number, or a string that holds one.
  std::optional<std::int64_t> ToInteger() const;

  // The value if it is a T, else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
  std::string name;
  Json value;
};

}  // namespace Engine
