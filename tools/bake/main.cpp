// Turns each folder of SVG files into an atlas: bake ASSETS OUTPUT CACHE

#include <fmt/core.h>

#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "bake/atlas_writer.h"
#include "engine/render/atlas.h"

namespace {

namespace fs = std::filesystem;
using Folders = std::map<fs::path, std::set<fs::path>>;

// Raise it when the same SVG files would give a different atlas.
constexpr int kFormatVersion = 1;

// By their path below `assets`. What is in a "source" folder is not shown by the game.
Folders FindArt(const fs::path& assets) {
  Folders folders;
  for (auto entry = fs::recursive_directory_iterator(assets); entry != end(entry); ++entry) {
    const fs::path& path = entry->path();
    // Only the descent is stopped here; the entry itself still goes through the check below.
    if (path.filename() == "source") entry.disable_recursion_pending();
    if (path.extension() != ".svg") continue;
    // For example, ui/icons/a.svg below the assets is filed under ui/icons.
    folders[path.parent_path().lexically_relative(assets)].insert(path);
  }
  return folders;
}

// The set is sorted, so the order in which the directory was read does not matter. Names and
// contents both enter the hash, so a renamed file changes the stamp too.
std::string StampOf(const std::set<fs::path>& files) {
  std::string all;
  for (const fs::path& file : files) all += file.filename().string() + Bake::ReadText(file);
  return fmt::format("stamp {} {:016x}\n", kFormatVersion, std::hash<std::string>()(all));
}

std::vector<Bake::Picture> RenderAll(const std::vector<fs::path>& files, const fs::path& cache) {
  std::vector<Bake::Picture> pictures(files.size());
  // The workers share this counter. Each index is handed out once, so no two threads write the
  // same element, and the results keep the order of the files.
  std::atomic_size_t next = 0;
  // hardware_concurrency may return 0 when the number is unknown, and one worker is still needed
  // then.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i; (i = next++) < files.size();) {
        pictures[i] = Bake::Picture::Render(files[i], cache);
      }
    });
  }
  // Passes on an exception from a worker. The remaining futures wait for their threads when they
  // are destroyed, which happens before the counter and the pictures go, as they are declared
  // earlier.
  for (auto& worker : workers) worker.get();
  return pictures;
}

// Deletes the pages and the index of every atlas that is not in `keep`.
void RemoveAtlasesBut(const std::set<fs::path>& keep, const fs::path& output) {
  // Deletion waits until the walk is over, so that the directories do not change under the
  // iterator.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(output)) {
    const fs::path& path = entry.path();
    const bool isOfAtlas =
        path.extension() == ".zst" || path.filename() == Engine::Atlases::kIndexFile;
    if (isOfAtlas && !keep.contains(path.parent_path())) stale.push_back(path);
  }
  for (const fs::path& path : stale) fs::remove(path);
}

void BakeAll(const fs::path& assets, const fs::path& output, const fs::path& cache) {
  fs::create_directories(output);
  fs::create_directories(cache);
  const Folders folders = FindArt(assets);

  std::set<fs::path> upToDate;
  for (const auto& [folder, files] : folders) {
    const std::string index = Bake::ReadText(output / folder / Engine::Atlases::kIndexFile);
    // Without an index the text is empty and cannot begin with a stamp, so the folder is baked.
    // The stamp ends in a line break, so it has to match a whole line.
    if (index.starts_with(StampOf(files))) upToDate.insert(output / folder);
  }
  // This comes before the writing, so a new atlas with fewer pages leaves no old ones behind.
  // After an interruption the index is missing, and the next run bakes the folder again.
  RemoveAtlasesBut(upToDate, output);

  for (const auto& [folder, files] : folders) {
    if (upToDate.contains(output / folder)) continue;
    Bake::WriteAtlas(RenderAll({files.begin(), files.end()}, cache), output / folder,
                     StampOf(files));
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The program's own name counts as the first of the four.
    if (argc != 4) throw std::invalid_argument("Usage: bake ASSETS OUTPUT CACHE");
    BakeAll(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
