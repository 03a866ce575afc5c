/*
 * Turns a name into pictures: a skeleton goes to the sheet maker, and anything else is found as an
 * asset, put on the screen and saved at four moments.
 */
#include "playtest/show.h"

#include "engine/animation/skeleton_data.h"
#include "playtest/skeleton_sheets.h"

namespace Playtest {
namespace {

constexpr const char* kTemplateStage = R"(
name: Gameplay
rect: {}
components: {Canvas: {}}
children:
  - {name: Paper, rect: {anchor: stretch}, image: {color: "#fdf3e0"}}
)";

std::string FindAsset(const std::string& name) {
  // The first folder that has the name wins, so a sample hides a scene or a template of the same
  // name.
  for (const char* folder : {"samples", "scenes", "templates"}) {
    std::string asset = Assets::FromResourceName(folder, name);
    if (Assets::FindData(asset)) return asset;
  }
  throw std::invalid_argument("There is no scene, sample, template or skeleton '" + name + "'");
}

}  // namespace

void Show(Player& player, const std::string& name, const std::filesystem::path& folder) {
  if (SkeletonData::Exists(name)) return SaveSkeletonSheets(player.Game(), name, folder);

  const std::string asset = FindAsset(name);
  // Data with an "objects" entry opens as a scene; anything else is a template and needs the paper
  // stage as its parent.
  if (Assets::FindData(asset)->Find("objects")) {
    player.Game().Open(asset);
  } else {
    Instantiate(Template::Find(asset), Instantiate(Template::Parse(kTemplateStage)))->Show();
  }

  const std::string stem = std::filesystem::path(asset).filename();
  int number = 0;
  // The waits add up: pictures 0 to 3 fall after about 0.1, 1, 3 and 6 seconds.
  for (const float seconds : {0.1f, 0.9f, 2.0f, 3.0f}) {
    player.Wait(seconds);
    player.Game().SaveScreenshot(folder / fmt::format("{}_{}.png", stem, number++));
  }
}

}  // namespace Playtest
