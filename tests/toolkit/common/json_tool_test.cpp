/*
 * Compares compact JSON with its indented form, four spaces to a level.
 */
#include "toolkit/common/json_tool.h"

#include <gtest/gtest.h>

namespace ORU::Common {
namespace {

TEST(JsonTool, IndentsOutsideStringsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "{\n    \n}"},
      {R"({"a":1,"b":[2,3],"c":{}})",
       "{\n    \"a\": 1,\n    \"b\": [\n        2,\n        3\n    ],\n"
       "    \"c\": {\n        \n    }\n}"},
      {R"(["x,y:{z}","q\",w"])", "[\n    \"x,y:{z}\",\n    \"q\\\",w\"\n]"},
      {R"(["a\\",1])", "[\n    \"a\\\\\",\n    1\n]"},
  };
  for (const auto& [compact, indented] : cases) EXPECT_EQ(JsonTool::FormatJson(compact), indented);
}

}  // namespace
}  // namespace ORU::Common
