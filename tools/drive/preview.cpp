/*
 * Makes a contact sheet of everything that the given globs match. TilesOf offers each name to the
 * registered drawers and falls back on a photograph of the built subject. LayOut then puts the
 * labelled tiles in rows, and the sheet is saved as one PNG. The number of names is passed all the
 * way down, because it decides how big and from how many sides each is shown.
 */
#include "drive/preview.h"

#include "engine/content/content.h"
#include "engine/render/studio.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kSheetWidth = 1600;
constexpr int kLabelHeight = 28;
constexpr float kRoomSize = 3.5f;  // Metres across, from which something is seen from above, as in the game.
constexpr Color kBackdropTop = Color::FromHex(0x9CCFFA);
constexpr Color kBackdropBottom = Color::FromHex(0xF6E4FA);

// The list is made on first use, because previewers in other source files register during static
// initialisation, when a plain global here might not have been constructed yet.
std::vector<Previewer::Draw>& Previewers() {
  static std::vector<Previewer::Draw> previewers;
  return previewers;
}

struct Side {
  const char* name;
  Shot shot;
};

std::vector<Side> SidesToShow(const Bounds& bounds, std::size_t count) {
  // The shorter side decides, so a strip of 10 by 3 metres is still shown as an object.
  const bool isRoom = std::min(bounds.Size().x, bounds.Size().z) > kRoomSize;
  if (count > 1) {
    // The column count grows with the square root of the number of names: 10 names give sqrt(14),
    // rounded up to 4, and so squares of 400 pixels.
    const glm::ivec2 pixels(kSheetWidth / std::clamp<int>(std::ceil(std::sqrt(count * 1.4)), 2, 8));
    return {{"", isRoom ? Shot{pixels, 165, 48} : Shot{pixels, 25, 16}}};
  }
  if (isRoom) {
    const glm::ivec2 pixels(kSheetWidth / 2, 560);
    // The first picture fills a row, and the other two share the next one.
    return {{"from -z", {{kSheetWidth, 1100}, 165, 48}}, {"from +z", {pixels, 15, 48}}, {"plan", {pixels, 180, 89}}};
  }
  // 1600 / 3 is 533, so three pictures fit in a row and the six make two rows.
  const glm::ivec2 pixels(kSheetWidth / 3, 600);
  return {{"front", {pixels, 0, 6}}, {"turned", {pixels, 35, 16}}, {"upper half", {pixels, 12, 6, 0.5f}},
          {"side", {pixels, 90, 6}}, {"back", {pixels, 160, 16}},  {"from above", {pixels, -20, 45}}};
}

std::vector<Tile> Photograph(const std::string& name, std::size_t count) {
  const Node* asset = Content::Library().Get(name).Find("asset");
  // Of content with an asset entry only models can be photographed. Content without such an entry
  // goes on to be built.
  if (asset && asset->Text() != "Model") return {};
  const std::unique_ptr<SceneObject> subject = Studio::BuildSubject(name);
  const Bounds bounds = Studio::Measure(*subject);
  if (bounds.IsEmpty()) return {};

  std::vector<Tile> tiles;
  for (Side side : SidesToShow(bounds, count)) {
    side.shot.groundShadow = true;
    side.shot.margin = 0.06f;
    tiles.push_back({Studio::Photograph(*subject, side.shot).Read(), count > 1 ? name : name + ", " + side.name});
  }
  return tiles;
}

// The first drawer that gives a tile wins. Their order follows static initialisation across source
// files, which the language leaves open, so the result must not depend on it.
std::vector<Tile> TilesOf(Driver& driver, const std::string& name, std::size_t count) {
  for (const Previewer::Draw draw : Previewers()) {
    if (std::vector<Tile> tiles = draw(driver, name, count); !tiles.empty()) return tiles;
  }
  return Photograph(name, count);
}

Image Mounted(const Tile& tile) {
  const glm::ivec2 size = tile.image.Size() + glm::ivec2(0, kLabelHeight);
  Image card(size);
  // The gradient is laid in strips one pixel high before the picture goes on top, so that it shows
  // through the transparent parts.
  for (int y = 0; y < size.y; ++y) {
    card.Paste(Image({size.x, 1}, Lerp(kBackdropTop, kBackdropBottom, 1.0f * y / size.y)), {0, y});
  }
  card.Paste(tile.image, {0, 0});
  card.Write(tile.label, {size.x / 2, size.y - kLabelHeight + 4});
  return card;
}

/// In rows, like words on a page.
Image LayOut(const std::vector<Tile>& tiles) {
  std::vector<glm::ivec2> corners;
  glm::ivec2 next(0);
  glm::ivec2 size(0);
  for (const Tile& tile : tiles) {
    // A new row starts below the lowest tile so far. With tiles of 533 by 600, three end at 1599
    // and fit, and the fourth goes to x 0, y 628, which leaves room for the labels.
    if (next.x + tile.image.Size().x > kSheetWidth) next = {0, size.y};
    corners.push_back(next);
    size = glm::max(size, next + tile.image.Size() + glm::ivec2(0, kLabelHeight));
    next.x += tile.image.Size().x;
  }
  Image sheet(size, kBackdropBottom);
  for (std::size_t i = 0; i < tiles.size(); ++i) sheet.Paste(Mounted(tiles[i]), corners[i]);
  return sheet;
}

// A glob without any match fails the whole command, while partial content is dropped without a
// word. A name that two globs match is listed twice.
std::vector<std::string> NamesMatching(ContentLibrary& content, std::span<const std::string> globs) {
  std::vector<std::string> names;
  for (const std::string& glob : globs) {
    const std::vector<std::string> matches = content.Names(glob);
    if (matches.empty()) Fail("no content is called '{}'", glob);
    std::ranges::copy_if(matches, std::back_inserter(names),
                         [&](const auto& name) { return !content.IsPartial(name); });
  }
  return names;
}

void Preview(Call& call) {
  // Without a running app the pictures still need a run, and this one lasts until the command
  // returns.
  std::optional<Run> run;
  if (!call.driver.IsRunning())
    run.emplace(call.driver.Content(), Run::Options{.windowPixels = call.driver.GetOptions().size});
  call.driver.NeedGraphics();

  // The first word is the file to write, and the rest are globs.
  const std::vector<std::string> names = NamesMatching(call.driver.Content(), std::span(call.words).subspan(1));
  std::vector<Tile> tiles;
  Json& shown = call.answer["shown"] = Json::array();
  for (const std::string& name : names) {
    std::vector<Tile> more = TilesOf(call.driver, name, names.size());
    if (!more.empty()) shown.push_back(name);
    std::ranges::move(more, std::back_inserter(tiles));
  }
  if (tiles.empty()) Fail("none of that can be seen");
  LayOut(tiles).SavePng(call.words[0]);
}

const Commands commands{{"preview FILE NAME...", Preview}};

}  // namespace

Previewer::Previewer(Draw draw) { Previewers().push_back(draw); }

}  // namespace drive
