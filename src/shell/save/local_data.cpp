#include "shell/save/local_data.h"

#include "shell/save/save_stream.h"
#include "toolkit/common/json_tool.h"

using ORU::Common::JsonTool;

void LocalData::Pack(const UserData& userData) { data[0] = JsonTool::SerializeObject(userData); }

UserData LocalData::Unpack() const { return JsonTool::DeserializeObject<UserData>(data[0]); }

std::string LocalData::ToStream() const { return SaveStream::Wrap(data[0]); }

bool LocalData::FromStream(std::string_view bytes) {
  auto text = SaveStream::Unwrap(bytes);
  if (!text) return false;
  data[0] = std::move(*text);
  try {
    Unpack();
  } catch (const Engine::JsonError&) {
    return false;
  }
  return true;
}
