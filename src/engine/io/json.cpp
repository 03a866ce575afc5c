/*
 * Converts between JSON text and Json values. Parse feeds nlohmann's parser events to Builder,
 * which fills the tree in place without an nlohmann tree in between; Dump sends a Writer through
 * the tree, which appends to one string. Find and ToInteger are lookups on a finished value.
 */
#include "engine/io/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ranges>

namespace Engine {
namespace {

// Counts open arrays and objects: the 65th inside one another is refused.
constexpr std::size_t kMaxDepth = 64;
// Up to this size a double holds each whole number exactly; beyond it, neighbours start to merge.
constexpr double kLargestExactInteger = 9007199254740992.0;

// Builds the value straight from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(Json& root) : _root(root) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // 9223372036854775808 is one too large for int64 and becomes a double, which may round.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                              : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& name) override {
    // Kept until the member's value arrives and NextSlot gives it the name.
    _name = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return Open<Json::Object>(); }
  bool start_array(std::size_t) override { return Open<Json::Array>(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception&) override {
    // Throws from inside the parser, so that the byte position gets into the message.
    throw JsonError("not JSON at byte " + std::to_string(position));
  }

 private:
  // Makes the place for the next value: the root, a new array element, or a new member under the
  // waiting name.
  Json& NextSlot() {
    if (_open.empty()) return _root;
    if (auto* array = std::get_if<Json::Array>(&_open.back()->value)) return array->emplace_back();
    Json::Member& member = std::get<Json::Object>(_open.back()->value).emplace_back();
    member.name = std::move(_name);
    return member.value;
  }

  template <class T>
  bool Add(T value) {
    NextSlot().value.emplace<T>(std::move(value));
    return true;
  }

  template <class Container>
  bool Open() {
    if (_open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    Json& slot = NextSlot();
    // Has to hold its container before the next event, as NextSlot looks at the type of the
    // innermost open value.
    slot.value.emplace<Container>();
    _open.push_back(&slot);
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  // The path from the root to the innermost open container. The pointers stay valid because only
  // the last one's container grows; an outer vector can't reallocate until the inner ones are
  // closed.
  std::vector<Json*> _open;
  std::string _name;
};

// Visits itself: arrays and objects have overloads of their own and recurse through List, while
// null, bool, numbers and strings fall to the template.
struct Writer {
  template <class Scalar>
  void operator()(const Scalar& value) {
    // Borrows nlohmann's escaping and number format. Invalid UTF-8 is replaced instead of
    // throwing, and a number that is not finite comes out as null.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  void operator()(const Json& json) { std::visit(*this, json.value); }
  void operator()(const Json::Member& member) {
    (*this)(member.name);
    text += ':';
    (*this)(member.value);
  }
  void operator()(const Json::Array& array) { List('[', array, ']'); }
  void operator()(const Json::Object& object) { List('{', object, '}'); }

  template <class Item>
  void List(char open, const std::vector<Item>& items, char close) {
    text += open;
    for (const Item& item : items) {
      // The first item is known by its address; the others get a comma in front.
      if (&item != items.data()) text += ',';
      (*this)(item);
    }
    text += close;
  }

  std::string text;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Json root;
  Builder builder(root);
  if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError("not JSON");
  return root;
}

std::string Json::Dump() const {
  Writer writer;
  writer(*this);
  return writer.text;
}

const Json* Json::Find(std::string_view name) const {
  const auto* object = As<Object>();
  if (object == nullptr) return nullptr;
  // From the back, so {"a":1,"a":2} gives 2. Both members stay in the object and Dump writes both.
  for (const Member& member : std::views::reverse(*object)) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

std::optional<std::int64_t> Json::ToInteger() const {
  if (const auto* integer = As<std::int64_t>()) return *integer;
  if (const auto* real = As<double>()) {
    // The size is checked before the cast, which is undefined for values out of range. 3.0 gives
    // 3; 3.5 and NaN give nothing.
    if (std::abs(*real) <= kLargestExactInteger && *real == std::trunc(*real)) {
      return static_cast<std::int64_t>(*real);
    }
  }
  if (const auto* text = As<std::string>()) {
    std::int64_t parsed = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, parsed);
    // The whole text must be used up: "12" gives 12, but "12a", " 12", "+12" and the empty string
    // give nothing.
    if (error == std::errc() && stop == end) return parsed;
  }
  return std::nullopt;
}

}  // namespace Engine
