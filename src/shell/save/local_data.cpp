#include "shell/save/local_data.h"

#include <optional>

#include "shell/save/save_stream.h"
#include "toolkit/common/json_tool.h"

using Engine::Json;
using Engine::JsonError;
using ORU::Common::JsonTool;

namespace {

// One part of the progress: a field, or an item of a list. It changes only when read whole.
template <class Part>
void ReadPart(const Json& json, Part& part, const std::string& name,
              std::vector<std::string>& unread) {
  Part read{};
  try {
    Engine::JsonDetail::Read(json, read);
    part = std::move(read);
  } catch (const JsonError& error) {
    unread.push_back(name + ": " + error.what());
  }
}

// A list keeps the items that can be read, so that one damaged level's entry spares the others.
template <class Item>
void ReadPart(const Json& json, std::vector<Item>& list, const std::string& name,
              std::vector<std::string>& unread) {
  const auto* items = json.As<Json::Array>();
  if (items == nullptr) return unread.push_back(name + ": expected an array");
  list.clear();
  for (std::size_t index = 0; index < items->size(); ++index) {
    Item item{};
    const std::size_t before = unread.size();
    ReadPart((*items)[index], item, name + "[" + std::to_string(index) + "]", unread);
    if (unread.size() == before) list.push_back(std::move(item));
  }
}

// Nothing when the text is no JSON object. Missing and null keys keep the new record's values, as
// the strict reader does.
std::optional<UserData> ReadFieldByField(std::string_view text, std::vector<std::string>& unread) {
  Json json;
  try {
    json = Json::Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
  if (json.As<Json::Object>() == nullptr) return std::nullopt;
  UserData userData;
  userData.VisitFields([&](std::string_view name, auto& field) {
    const Json* member = json.Find(name);
    if (member != nullptr && member->As<std::nullptr_t>() == nullptr) {
      ReadPart(*member, field, std::string(name), unread);
    }
  });
  return userData;
}

}  // namespace

void LocalData::Pack(const UserData& userData) { data[0] = JsonTool::SerializeObject(userData); }

UserData LocalData::Unpack() const { return JsonTool::DeserializeObject<UserData>(data[0]); }

std::string LocalData::ToStream() const { return SaveStream::Wrap(data[0]); }

bool LocalData::FromStream(std::string_view bytes, std::vector<std::string>& unread) {
  const auto text = SaveStream::Unwrap(bytes);
  if (!text) return false;
  const std::size_t before = unread.size();
  const auto userData = ReadFieldByField(*text, unread);
  if (!userData) return false;
  if (unread.size() == before) {
    data[0] = *text;
  } else {
    Pack(*userData);
  }
  return true;
}
