/*
 * Turns nested records into JSON text and back, and checks which texts are refused. The two
 * structs name their fields through VisitFields, so the names and order given there decide the
 * written text. Reading fills a default-made record, which is why absent fields keep their initial
 * values.
 */
#include <gtest/gtest.h>

#include "engine/io/json_record.h"

namespace Engine {
namespace {

struct Entry {
  void VisitFields(auto&& visit) { visit("ids", ids); }
  std::vector<int> ids;
};

struct Record {
  void VisitFields(auto&& visit) {
    visit("name", name);
    visit("count", count);
    visit("flag", flag);
    visit("entries", entries);
  }
  std::string name;
  int count = 7;
  bool flag = true;
  std::vector<Entry> entries;
};

TEST(Json, WritesCompactlyInFieldOrderAndReadsItBack) {
  const std::string text = ToJson(Record{"a\"\n", -2, false, {{{1, 2}}, {}}});
  EXPECT_EQ(text,
            R"({"name":"a\"\n","count":-2,"flag":false,"entries":[{"ids":[1,2]},{"ids":[]}]})");
  EXPECT_EQ(ToJson(FromJson<Record>(text)), text);
}

TEST(Json, IgnoresUnknownKeysAndKeepsDefaults) {
  // The nested count sits under an unknown key and must not reach the record. The number 200 is
  // accepted as text, and null leaves the flag at true.
  const auto record = FromJson<Record>(R"({ "other": {"count": 1}, "name": 200, "flag": null })");
  EXPECT_EQ(record.name, "200");
  EXPECT_EQ(record.count, 7);
  EXPECT_TRUE(record.flag);
}

TEST(Json, RejectsWhatDoesNotFit) {
  // 2147483648 is one more than a 32-bit int holds. The last text nests 100,000 arrays and must
  // end in a JsonError, not in an exhausted stack.
  const std::string texts[] = {"",
                               "[]",
                               "{} x",
                               R"({"count":1)",
                               R"({"count":2147483648})",
                               R"({"count":1.5})",
                               R"({"count":1e999})",
                               R"({"count":"12a"})",
                               R"({"flag":"true"})",
                               R"({"entries":[3]})",
                               std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& text : texts) {
    EXPECT_THROW(FromJson<Record>(text), JsonError) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace Engine
