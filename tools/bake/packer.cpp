/*
 * Packs rectangles onto pages by noting how far down each narrow column is filled. Pack takes them
 * from large to small, tries the shared pages in turn and opens a new one when none has room. Page
 * sizes grow only as far as their contents reach.
 */
#include "bake/packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace Bake {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;
// Places are multiples of this, which keeps the search short.
constexpr int kStep = 4;

// A page, seen as the depth to which each of its columns is filled.
struct Skyline {
  // Needed because pages of oversized rectangles are numbered too but have no skyline, so the
  // index in `shared` can differ from the page number.
  int page;
  std::vector<int> depths = std::vector<int>(kPageWidth / kStep);

  std::optional<glm::ivec2> Take(glm::ivec2 size) {
    // Rounds up: a width of 10 takes 3 columns, or 12 pixels.
    const int columns = (size.x + kStep - 1) / kStep;
    glm::ivec2 best(0, kPageHeight);
    for (int x = 0; x + columns <= std::ssize(depths); ++x) {
      const int y = *std::max_element(depths.begin() + x, depths.begin() + x + columns);
      // Among equally high places the leftmost wins, because only a smaller depth replaces it.
      if (y < best.y) best = {x, y};
    }
    if (best.y + size.y > kPageHeight) return std::nullopt;
    // All covered columns sink to the same depth, so gaps below the shallower ones are given up.
    std::fill_n(depths.begin() + best.x, columns, best.y + size.y);
    return glm::ivec2(best.x * kStep, best.y);
  }
};

}  // namespace

Packing Pack(const std::vector<glm::ivec2>& sizes) {
  std::vector<int> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Height counts double: 50 by 100 weighs 250 and goes before 100 by 50 with 200. Equal weights
  // keep their input order.
  std::ranges::stable_sort(order, std::greater(),
                           [&](int i) { return sizes[i].x + 2 * sizes[i].y; });

  Packing packing{{}, std::vector<Packing::Place>(sizes.size())};
  std::vector<Skyline> shared;
  const auto findPlace = [&](glm::ivec2 size) -> Packing::Place {
    for (Skyline& skyline : shared) {
      if (const auto corner = skyline.Take(size)) return {skyline.page, *corner};
    }
    const int page = static_cast<int>(packing.pageSizes.size());
    packing.pageSizes.emplace_back(0);
    if (size.x > kPageWidth || size.y > kPageHeight) return {page, {0, 0}};
    // The size is within both limits here, so an empty page has room and the result can be used
    // without a check.
    return {page, *shared.emplace_back(page).Take(size)};
  };
  for (const int i : order) {
    const auto& [page, corner] = packing.places[i] = findPlace(sizes[i]);
    packing.pageSizes[page] = glm::max(packing.pageSizes[page], corner + sizes[i]);
  }
  return packing;
}

}  // namespace Bake
