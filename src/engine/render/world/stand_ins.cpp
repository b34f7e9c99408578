#include "engine/render/world/stand_ins.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

/// A square on the floor for each pattern, in a row.
Mesh Squares(std::initializer_list<Pattern> patterns) {
  Mesh mesh;
  for (const Pattern pattern : patterns) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const float x = static_cast<float>(mesh.sections.size()) * 1.5f;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      mesh.vertices.push_back({.position = {x + corner.x, 0, corner.y}});
    }
    mesh.sections.push_back(
        {.firstIndex = static_cast<std::uint32_t>(mesh.indices.size()), .indexCount = 6, .pattern = pattern});
    for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3}) mesh.indices.push_back(base + corner);
  }
  return mesh;
}

}  // namespace

StandIns::StandIns()
    : root_(std::make_unique<SceneObject>("Stand-ins")),
      view_{glm::lookAtLH(Vec3(0, 3, 0), Vec3(0, 0, 5), kUp), glm::perspectiveLH_NO(1.0f, 0.6f, 0.1f, 50.0f)} {
  const auto add = [&](Vec3 at, std::initializer_list<Pattern> patterns, bool still) -> Material& {
    SceneObject& thing = root_->AddChild("Stand-in");
    thing.SetPosition(at);
    const Ref<MeshRenderer> renderer = thing.AddComponent<MeshRenderer>();
    renderer->EditMesh() = Squares(patterns);
    renderer->still = still;
    return renderer->GetMaterial();
  };
  // The surface shader paints all floors' patterns with one program, and all others with another.
  const auto patterned = {Pattern::None, Pattern::Planks, Pattern::Wallpaper};
  // Drawn in one go with its like, and casting still shadows; and, a little above the floor, darkening it.
  add({-3, 0.3f, 3}, patterned, true);
  add({-3, 0, 5}, patterned, false);
  add({1, 0, 3}, {Pattern::None}, false).texture = Motif::Stripes;
  add({1, 0, 5}, {Pattern::None}, false).unlit = true;
}

Stage StandIns::MakeStage(Detail detail) const {
  Stage stage(*root_, view_, detail);
  stage.daylight.backgroundTop = kWhite;
  return stage;
}

}  // namespace engine
