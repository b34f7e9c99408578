/*
 * Builds the shipped layouts one after another and measures them: whether a grown-up can walk to
 * the places that matter, whether a season leaves the colliders alone, and how many triangles a
 * room has. A last test plays in an arena to see a wall with an arch fade. The walking tests ask
 * the navigation mesh, so the previous layout must be gone before the next is laid.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "game/ai/pets/pet_spawner.h"
#include "game/level/definition/level_records.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using testing::FieldsAre, testing::FloatEq, testing::Ge, testing::Pair, testing::SizeIs;

class Layouts : public support::EngineTest {
 protected:
  Ref<SceneObject> Lay(Environments layout, Scenes light = Scenes::Day) {
    // The old layout goes first and the frames let its removal take effect, so that two layouts
    // never stand in the same place and mix their walkable ground.
    if (laid_) laid_->Destroy();
    Frames();
    EnvironmentData data;
    data.environment = layout;
    data.type = light;
    return laid_ = Instantiate(data.LayoutName());
  }

 private:
  Ref<SceneObject> registry_ = Spawn("References: {}");
  Ref<SceneObject> laid_;
};

/// How far a grown-up walks from one place to another: for ever, if it cannot stand on both.
float Walk(Vec3 from, Vec3 to) {
  // A path can be found for a point that is itself off the mesh, so both ends must also lie within
  // 0.25 of it. Infinity then fails any upper limit in the tests.
  const std::optional<NavPath> path = NavMesh::FindPath(from, to);
  const bool arrives =
      path && path->isComplete && NavMesh::NearestPoint(from, 0.25f) && NavMesh::NearestPoint(to, 0.25f);
  return arrives ? path->Length() : INFINITY;
}

TEST_F(Layouts, AGrownUpCanWalkStraightThroughEveryDoorAndOnToEveryVictimAndPet) {
  for (const Environments name : EnumValues<Environments>()) {
    const Ref<PetSpawner> layout = Lay(name)->GetComponentInChildren<PetSpawner>();
    // Stops the test here if it fails, since the first spawn point is read below.
    ASSERT_THAT(layout->spawnPoints, SizeIs(Ge(2))) << EnumName(name);
    for (const Ref<SceneObject>& room : layout->Object().Children()) {
      // Children without a victim's spot are not rooms to be checked.
      if (!room->Find("VictimSpot")) continue;
      SCOPED_TRACE(EnumName(name) + ", " + room->name);
      const Vec3 pet = room->Find("PetSpot")->Position();
      EXPECT_LT(Walk(layout->spawnPoints[0]->Position(), pet), 40);
      // Measured to a place 0.9 m in front of the victim's spot, not to the spot itself.
      EXPECT_LT(Walk(pet, room->Find("VictimSpot")->Position() - kForward * 0.9f), 10);
      // The middles of the four possible doorways, from the room's corner. They are checked
      // whether or not this room has a door there.
      for (const Vec3& doorway : {Vec3(4.6f, 0, 0), Vec3(4.6f, 0, 6), Vec3(0, 0, 1.6f), Vec3(7, 0, 1.6f)})
        EXPECT_GT(glm::distance(pet, room->Position() + doorway), 1.9f) << "a cage would stand in the doorway";
      for (const auto& [side, door, step] :
           {std::tuple("North", Vec3(4.6f, 0, 6), kForward), std::tuple("East", Vec3(7, 0, 1.6f), kRight)}) {
        // A side without this child has no door to walk through.
        if (!room->Find(side)->Find("Before")) continue;
        // From a metre before the door to a metre behind it is 2 m, so the limit leaves 0.1 m for
        // a detour.
        EXPECT_LT(Walk(room->Position() + door - step, room->Position() + door + step), 2.1f) << side;
      }
    }
  }
}

TEST_F(Layouts, TheSeasonsChangeWhatIsSeenButNotWhatIsInTheWay) {
  const auto survey = [&](Scenes light) {
    const Ref<SceneObject> layout = Lay(Environments::LivingBig_Garden_MiniGame, light);
    std::vector<Vec3> corners;
    for (const Ref<Collider>& collider : layout->GetComponentsInChildren<Collider>()) {
      // Two opposite corners for each collider, so one that is moved, resized, added or missing
      // makes the lists differ.
      corners.insert(corners.end(), {collider->WorldBounds().min, collider->WorldBounds().max});
    }
    const auto shown = [&](const char* name) { return layout->Find(name); };
    return std::tuple(corners, shown("LivingRoom/Plant")->GetComponent<ModelRenderer>()->model,
                      shown("LivingRoom/Festoon")->IsActiveSelf());
  };
  const auto [corners, plant, festooned] = survey(Scenes::Day);
  EXPECT_FALSE(festooned);
  // Night must match the day in everything, while the two feasts below change the plant and show
  // the festoon over the same corners.
  EXPECT_THAT(survey(Scenes::Night), FieldsAre(corners, plant, false));
  EXPECT_THAT(survey(Scenes::Halloween), FieldsAre(corners, Content::Load<Model>("Models/Seasons/Pumpkins"), true));
  EXPECT_THAT(survey(Scenes::Christmas), FieldsAre(corners, Content::Load<Model>("Models/Seasons/Fir"), true));
}

TEST_F(Layouts, NoRoomHasMoreThanItsShareOfTriangles) {
  for (const std::string& name : content.Names("Rooms/*")) {
    std::size_t triangles = 0;
    for (const Ref<ModelRenderer>& renderer : Instantiate(name)->GetComponentsInChildren<ModelRenderer>()) {
      // Three indices make a triangle. A mesh used by two renderers counts twice, as it is drawn
      // twice.
      triangles += renderer->model->GetMesh(Detail::Fine).indices.size() / 3;
    }
    EXPECT_LT(triangles, 25'000) << name;
  }
}

using TallWalls = support::ArenaTest;

TEST_F(TallWalls, AnArchAndItsPicturesGoBeforeTheChildIsHiddenAndComeBackAfter) {
  Start();
  // A doorway lies at (4.6, 0, 6) in a room, so this place puts the arch at x = 0, z = -2.
  const Ref<SceneObject> room =
      Spawn("{from: Kits/Room, with: {walls: [Arch, Open, Open, Open]}, at: [-4.6, 0, -8], children: {Floor: none}}");
  // Waits for a fade to end before it reads the wall and the pictures, which are separate objects.
  const auto look = [&] {
    Do("wait 1.5");
    return std::pair(room->Find("North/Wall")->GetComponent<Renderer>()->GetMaterial().opacity,
                     room->Find("OnNorthWall")->IsActiveSelf());
  };
  EXPECT_THAT(look(), Pair(FloatEq(0.3f), false));
  WalkTo(-5);
  EXPECT_THAT(look(), Pair(1, true));
}

}  // namespace
