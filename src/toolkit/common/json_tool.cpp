#include "toolkit/common/json_tool.h"

#include "engine/core/services.h"
#include "engine/io/files.h"

namespace ORU::Common {

std::string JsonTool::FormatJson(std::string_view str) {
  std::string text;
  int level = 0;
  const auto breakLine = [&] {
    text += '\n';
    for (int i = 0; i < level; ++i) text += INDENT_STRING;
  };

  bool isInString = false;
  bool isEscaped = false;
  for (const char c : str) {
    if (c == '"' && !isEscaped) isInString = !isInString;
    isEscaped = c == '\\' && !isEscaped;
    if (!isInString && (c == '}' || c == ']')) {
      --level;
      breakLine();
    }
    text += c;
    if (isInString) continue;
    if (c == '{' || c == '[') ++level;
    if (c == '{' || c == '[' || c == ',') breakLine();
    if (c == ':') text += ' ';
  }
  return text;
}

void JsonTool::SaveJson(const std::string& path, std::string_view jsonString) {
  const auto& folder = Engine::Services::Get<Engine::DataFolders>().application;
  Engine::Files::WriteAtomically(folder.string() + path + ".json", Engine::AsBytes(jsonString));
}

}  // namespace ORU::Common
