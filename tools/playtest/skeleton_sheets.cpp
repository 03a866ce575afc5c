/*
 * Draws a skeleton's skins and animations as contact sheets, three rows of six figures to a
 * picture. The asset is first turned into rows of stills, which are plain data; only then are the
 * rows laid out as scene objects, a sheet at a time. Skins are shown without an animation applied,
 * while each animation fills one row with its moments in order.
 */
#include "playtest/skeleton_sheets.h"

#include "engine/animation/skeleton_components.h"

namespace Playtest {
namespace {

// Fractions of the duration, a little uneven so that a quick beat is not caught alike each time.
constexpr float kMoments[] = {0.06f, 0.21f, 0.39f, 0.54f, 0.69f, 0.87f};
// The columns follow from the moments, so an animation's strip fills one row exactly.
constexpr int kColumns = std::size(kMoments);
constexpr int kRows = 3;
constexpr Vec2 kCell = Screen::kStageSize / Vec2(kColumns, kRows);
constexpr float kLabelHeight = 36;
constexpr float kMargin = 6;

constexpr const char* kPaper = R"(
name: Sheet
rect: {}
components: {Canvas: {}}
image: {color: "#d8eefc"}
)";
constexpr const char* kLabel = R"({name: Label, rect: {}, text: {size: 24, color: "#4a2c3f"}})";

// One figure and its label. The pointer leads into the loaded asset's data, so the asset must
// outlive the rows; null means that no animation is applied.
struct Still {
  std::string label;
  std::string skin;
  const SkeletonData::Animation* animation = nullptr;
  float time = 0;
};
using Row = std::vector<Still>;

// The figure is created asleep and woken last, so that it already has its skeleton, skin and pose
// when it wakes.
Ref<SkeletonGraphic> Pose(const SkeletonAsset& asset, const Still& still, Ref<SceneObject> sheet) {
  const auto figure = SceneObject::CreateAsleep("Figure", sheet, SceneObject::Space::Canvas);
  const auto graphic = figure->AddComponent<SkeletonGraphic>();
  graphic->SetSkeleton(asset);
  graphic->GetSkeleton().SetSkin(still.skin);
  if (still.animation) graphic->GetSkeleton().Apply(*still.animation, still.time);
  figure->Wake();
  return graphic;
}

// The figures of a row share one scale and one ground line, so that motion shows.
void LayOut(const SkeletonAsset& asset, const Row& row, float top, Ref<SceneObject> sheet) {
  std::vector<Ref<SkeletonGraphic>> figures;
  // Starting from a small box at the origin keeps the size above zero for the division below, even
  // when a row has nothing to draw.
  Rect bounds = Rect::Around({}, {1, 1});
  for (const Still& still : row) {
    bounds = bounds.Union(figures.emplace_back(Pose(asset, still, sheet))->PoseBounds());
  }
  // The tighter direction decides, and nothing is enlarged: room for 0.5 across and 0.8 up gives a
  // scale of 0.5, while 3 and 2 give 1.
  const Vec2 room = (kCell - Vec2(0, kLabelHeight) - 2 * kMargin) / bounds.Size();
  const float scale = std::min({room.x, room.y, 1.0f});

  for (int column = 0; column < std::ssize(row); ++column) {
    // The stage's origin is its centre, so column 0 of six stands 5/12 of the stage's width to the
    // left of it.
    const float x = (column + 0.5f) * kCell.x - Screen::kStageSize.x / 2;
    // Middle of what the label leaves free: in a cell 300 high it lies 168 below the top, halfway
    // between 36 and 300.
    const Vec2 center{x, top - (kCell.y + kLabelHeight) / 2};
    figures[column]->transform().SetLocalScale(scale);
    figures[column]->transform().SetLocalPosition({center - bounds.Center() * scale, 0});
    const auto label = Instantiate(Template::Parse(kLabel), sheet);
    label->GetComponent<Text>()->SetText(row[column].label);
    label->transform().SetLocalPosition({x, top - kLabelHeight / 2, 0});
  }
}

void SaveRows(HeadlessGame& game, const SkeletonAsset& asset, const std::vector<Row>& rows,
              const std::filesystem::path& stem) {
  // Seven rows make three sheets, numbered 0 to 2, with three, three and one rows. Each sheet is
  // destroyed after its picture, so that it does not show in the next.
  for (int first = 0; first < std::ssize(rows); first += kRows) {
    const auto sheet = Instantiate(Template::Parse(kPaper));
    for (int i = 0; i < kRows && first + i < std::ssize(rows); ++i) {
      LayOut(asset, rows[first + i], Screen::kStageSize.y / 2 - i * kCell.y, sheet);
    }
    game.Step();
    game.SaveScreenshot(fmt::format("{}_{}.png", stem.string(), first / kRows));
    sheet->Destroy();
  }
}

}  // namespace

void SaveSkeletonSheets(HeadlessGame& game, const std::string& skeleton,
                        const std::filesystem::path& folder) {
  const SkeletonAsset asset = SkeletonAsset::Load(skeleton);
  std::vector<std::string> skins;
  for (const auto& skin : asset.data->skins) skins.push_back(skin.name);
  if (skins.empty()) skins.emplace_back("default");

  std::vector<Row> skinRows;
  for (const std::string& skin : skins) {
    // A full row starts a new one: eight skins make a row of six and a row of two.
    if (skinRows.empty() || skinRows.back().size() == kColumns) skinRows.emplace_back();
    skinRows.back().push_back({skin, skin});
  }

  std::vector<Row> strips;
  for (const auto& animation : asset.data->animations) {
    // The size is read before the new strip is added, so it is the animation's index. Animations
    // take the skins in turn: with two skins, the third animation wears the first again. The
    // fallback above keeps the divisor from being zero.
    const std::string& skin = skins[strips.size() % skins.size()];
    Row& strip = strips.emplace_back();
    for (const float moment : kMoments) {
      const float time = moment * animation.duration;
      strip.push_back({fmt::format("{} {:.2f}", animation.name, time), skin, &animation, time});
    }
  }

  const std::string name = std::filesystem::path(skeleton).filename();
  SaveRows(game, asset, skinRows, folder / (name + "_skins"));
  SaveRows(game, asset, strips, folder / (name + "_animations"));
}

}  // namespace Playtest
