/*
 * Changes scenes through a queue that AdvanceLoads works off from the front, one step a call. A
 * Load request is put in place in one step; a LoadAsync request is read in one step and put in
 * place in the next. Replace builds the new scene asleep, destroys the old one, then wakes the
 * new.
 */
#include "engine/data/scenes.h"

#include <deque>

#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/data/blueprint.h"

namespace Engine {
namespace {

constexpr float kDataReadProgress = 0.9f;

struct Request {
  std::string name;
  std::shared_ptr<SceneLoad> load;
};

struct Loader {
  std::string activeName;
  std::deque<Request> requests;
};

const std::vector<Blueprint>& ReadScene(const std::string& name) {
  const std::string asset = Assets::FromResourceName("scenes", name);
  return *Assets::Cached<std::vector<Blueprint>>(asset, [&] {
    const DataNode* data = Assets::FindData(asset);
    if (!data) throw DataError("There is no scene '" + name + "'");
    data->AllowOnly({"objects"});
    auto roots = std::make_shared<std::vector<Blueprint>>();
    for (const auto& root : data->Get("objects").Items()) roots->push_back(Blueprint::Read(root));
    return roots;
  });
}

void Replace(const std::string& name) {
  const auto oldRoots = Scenes::Roots();
  // Built before anything is destroyed: bad data throws here and the old scene stays.
  const auto newRoots = Scenes::BuildAsleep(name);
  for (const auto& root : oldRoots) root->Destroy();
  World::Get().RunDestruction();
  // Set before waking, so that objects see the new name as they wake.
  PerRun<Loader>().activeName = name;
  for (const auto& root : newRoots) root->Wake();
  Scenes::onLoaded.Raise(name);
}

}  // namespace

void Scenes::Load(std::string name) {
  // Starting at 0.9 skips the separate read step; Replace reads the data itself.
  PerRun<Loader>().requests.push_back(
      {std::move(name), std::make_shared<SceneLoad>(kDataReadProgress)});
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name) {
  return PerRun<Loader>()
      .requests.emplace_back(std::move(name), std::make_shared<SceneLoad>())
      .load;
}

const std::string& Scenes::ActiveName() { return PerRun<Loader>().activeName; }

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : World::Get().Roots()) {
    if (!root->IsKeptAcrossScenes()) roots.emplace_back(root.get());
  }
  return roots;
}

std::vector<Ref<SceneObject>> Scenes::BuildAsleep(const std::string& name) {
  std::vector<const Blueprint*> roots;
  for (const Blueprint& root : ReadScene(name)) roots.push_back(&root);
  return Build(roots, nullptr);
}

void Scenes::AdvanceLoads() {
  auto& requests = PerRun<Loader>().requests;
  if (requests.empty()) return;
  const Request request = requests.front();
  try {
    if (request.load->progress < kDataReadProgress) {
      ReadScene(request.name);
      request.load->progress = kDataReadProgress;
      // The request stays in front, and the next call puts the scene in place.
      return;
    }
    Replace(request.name);
  } catch (...) {
    // A failed request still counts as done and leaves the queue, so it cannot hold up those
    // behind it.
    LogCurrentException(nullptr);
  }
  *request.load = {1, true};
  requests.pop_front();
}

}  // namespace Engine
