/*
 * Draws a plan of a level or a layout as seen from above. DrawPlan builds the template, gathers
 * the floor's bounds and the colliders, then makes a Plan, whose constructor takes the photograph
 * and puts the grid on it. Outlines, routes and labels follow in that order, each painted over
 * what is there already. Heights play no part in where something is drawn.
 */
#include "drive/preview.h"
#include "engine/physics/collider.h"
#include "engine/render/studio.h"
#include "game/ai/pets/pet_spawner.h"
#include "game/level/camera/wall_transparency.h"
#include "game/level/level_controller.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kMargin = 1;  // Metres round the floor, where the coordinates stand.
constexpr Color kGrid = Color::FromHex(0x3A2450).WithAlpha(0.3f);
constexpr Color kSolid = Color::FromHex(0xE01030);
constexpr Color kTrigger = Color::FromHex(0x1050F0);
constexpr Color kRoute = Color::FromHex(0xA020D0);
constexpr Color kPlace = Color::FromHex(0x008A30);

/// A picture from straight above, to be drawn on in metres.
class Plan {
 public:
  // The members are set in the order of their declaration, and each needs the one before. The
  // scale is rounded down to whole pixels per metre: a floor of 20 by 12 metres grows to 22 by 14
  // with the margin, and 1400 pixels then give 63 per metre.
  Plan(SceneObject& subject, const Bounds& floor, int mostPixels)
      : area_{floor.min - kMargin, floor.max + kMargin},
        pixelsPerMetre_(std::floor(mostPixels / std::max(area_.Size().x, area_.Size().z))),
        image_(Studio::PhotographFromAbove(subject, area_, pixelsPerMetre_).Read()) {
    // Lines stand at whole metres, and the extra half metre keeps the last one: a floor from -4.9
    // to 4.7 gets lines from -5 to 5.
    for (float x = std::round(floor.min.x); x < floor.max.x + 0.5f; ++x) {
      Line({x, 0, floor.min.z}, {x, 0, floor.max.z}, kGrid, 1);
      for (const float z : {floor.min.z - 0.4f, floor.max.z + 0.7f}) Write({x, 0, z}, fmt::format("{}", x));
    }
    for (float z = std::round(floor.min.z); z < floor.max.z + 0.5f; ++z) {
      Line({floor.min.x, 0, z}, {floor.max.x, 0, z}, kGrid, 1);
      for (const float x : {floor.min.x - 0.6f, floor.max.x + 0.6f}) Write({x, 0, z + 0.1f}, fmt::format("{}", z));
    }
  }

  // Stamps a square dot about once per pixel along the way. A line without length still gets its
  // dot, which is how Mark draws a place.
  void Line(Vec3 from, Vec3 to, Color color, int width = 2) {
    const Image dot(glm::ivec2(width), color);
    const int steps = std::max(static_cast<int>(glm::length(Flat(to - from)) * pixelsPerMetre_), 1);
    for (int i = 0; i <= steps; ++i) image_.Paste(dot, PixelOf(Lerp(from, to, 1.0f * i / steps)) - width / 2);
  }

  // Looks at the collider from 24 directions, 15 degrees apart, and joins the points of it that
  // are nearest to a spot 50 metres out. The last corner has the same direction as the first,
  // which closes the outline. Hollows between two corners are bridged by a straight line.
  void Outline(const Collider& collider) {
    constexpr int kCorners = 24;
    const Vec3 middle = collider.WorldBounds().Center();
    const auto corner = [&](int i) {
      return collider.ClosestPoint(middle + YawDirection(360.0f * i / kCorners) * 50.0f);
    };
    for (int i = 0; i < kCorners; ++i) Line(corner(i), corner(i + 1), collider.isTrigger ? kTrigger : kSolid);
  }

  void Mark(Vec3 place, const std::string& what, Color color = kPlace) {
    const std::string text = fmt::format("{} {:.3g}, {:.3g}", what, place.x, place.z);
    // The text's width is reckoned at 11 pixels a character, so the pale patch behind it only
    // roughly fits.
    const glm::ivec2 label(text.size() * 11, 20);
    Line(place, place, color, 10);
    image_.Paste(Image(label, kWhite.WithAlpha(0.7f)), PixelOf(place) + glm::ivec2(-label.x / 2, 6));
    image_.Write(text, PixelOf(place) + glm::ivec2(0, 8));
  }

  const Image& Picture() const { return image_; }

 private:
  // The image's rows run downwards, so z is taken from the far edge and the greatest z comes out
  // on top.
  glm::ivec2 PixelOf(Vec3 place) const { return Vec2(place.x - area_.min.x, area_.max.z - place.z) * pixelsPerMetre_; }
  void Write(Vec3 place, std::string text) { image_.Write(std::move(text), PixelOf(place)); }

  Bounds area_;
  float pixelsPerMetre_;
  Image image_;
};

// DrawPlan comes here only without a level controller, and its first test then requires a
// PetSpawner, which is why that is not tested again.
void MarkLayout(Plan& plan, SceneObject& layout) {
  for (const Ref<SceneObject>& room : layout.Children()) {
    if (const Ref<SceneObject> spot = room->Find("VictimSpot")) plan.Mark(spot->Position(), "victim");
  }
  for (const Ref<Transform>& point : layout.GetComponent<game::PetSpawner>()->spawnPoints)
    plan.Mark(point->Position(), "pet");
}

void MarkLevel(Plan& plan, const game::LevelController& level) {
  for (const game::SpawnWanderAI& enemy : level.wanderAI) {
    // The remainder leads the last point back to the first: three points give 0-1, 1-2 and 2-0.
    for (std::size_t i = 0; i < enemy.points.size(); ++i) {
      plan.Line(enemy.points[i]->Position(), enemy.points[(i + 1) % enemy.points.size()]->Position(), kRoute, 4);
    }
    plan.Mark(enemy.spawnPos->Position(), EnumName(enemy.characterType), kRoute);
  }
  // Objects that are not set are passed over, so a task may lack any of its places.
  const auto mark = [&](const auto& object, const std::string& what) {
    if (object) plan.Mark(object->Position(), what);
  };
  mark(level.PlayerStartPos, "start");
  for (const game::Throwables& task : level.tasks) {
    for (const game::Crafting& step : task.craft) mark(step.collectObject, EnumName(step.objectType));
    mark(task.collectObject, EnumName(task.objectType));
    mark(task.triggerObject, "prank");
  }
  for (const game::FloorPowerUps& pad : level.rewardPowerUps) mark(pad.spawnPosition, EnumName(pad.powerUp));
}

/// A layout, or a level in its layout, with a metre grid, the outlines of the colliders and the places that matter.
std::vector<Tile> DrawPlan(Driver& driver, const std::string& name, std::size_t count) {
  const Node& definition = driver.Content().Get(name);
  // Tested on the definition, before anything is built, so that turning down other content costs
  // little.
  if (!definition.Find("LevelController") && !definition.Find("PetSpawner")) return {};

  const std::unique_ptr<SceneObject> subject = Template(name).Build();
  const Ref<game::LevelController> level = subject->GetComponent<game::LevelController>();
  subject->SetActive(true);
  if (level) subject->Adopt(Template(level->levelEnvironment.LayoutName()).Build());
  // The gathering below skips an inactive object with all its children, so this keeps the grounds
  // out of both the floor's size and the outlines.
  if (const Ref<SceneObject> grounds = subject->Find("Grounds")) grounds->SetActive(false);

  Bounds floor;
  std::vector<Ref<Collider>> colliders;
  const std::function<void(SceneObject&)> gather = [&](SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
      if (object.tag == "Ground") {
        floor.Add(collider->WorldBounds());
      } else if (collider->WorldBounds().min.y < 1 && !object.GetComponent<game::WallTransparency>()) {
        colliders.push_back(collider);
      }
    }
    for (const Ref<SceneObject>& child : object.Children()) gather(*child);
  };
  gather(*subject);

  Plan plan(*subject, floor, count > 1 ? 800 : 1400);
  for (const Ref<Collider>& collider : colliders) plan.Outline(*collider);
  if (level) {
    MarkLevel(plan, *level);
  } else {
    MarkLayout(plan, *subject);
  }
  std::vector<Tile> tiles{{plan.Picture(), name}};
  if (count == 1)
    tiles.push_back({Studio::Photograph(*subject, {{1600, 1000}, 180, 44}).Read(), name + ", from the south"});
  return tiles;
}

const Previewer previewer(DrawPlan);

}  // namespace
}  // namespace drive
