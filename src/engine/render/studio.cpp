/*
 * Takes pictures of a subject in three steps: gather it into a stage, work out a view, and paint
 * that view. Photograph fits its view to the vertices or to a given box in Frame, while
 * PhotographFromAbove takes its view straight from the area. Both end in Expose, which smooths the
 * edges by way of a multisampled target. Icon joins BuildSubject and Photograph, and keeps the
 * pictures in a map.
 */
#include "engine/render/studio.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/library.h"
#include "engine/render/model_renderer.h"
#include "engine/render/world/world_painter.h"

namespace engine {
namespace {

using gl::RenderTarget;
using Purpose = WorldPainter::Purpose;
using IconKey = std::tuple<std::string, int, int, float, float, float, float, bool>;

constexpr float kDistanceInSizes = 2.5f;

// A std::map leaves its entries where they are as others are added, so the textures that Icon has
// returned stay valid meanwhile.
PerRun<std::map<IconKey, RenderTarget>> icons;

// A yaw of 0 turns the camera by 180 degrees, so that it looks towards -z at a front that faces
// +z.
Quat FacingOf(const Shot& shot) { return FromEuler({shot.pitch, 180 - shot.yaw, 0}); }

/// A stage from which nothing is culled.
Stage WholeStage(SceneObject& subject, Quat facing = {}) {
  // A posed model leaves itself out when it is outside the view, so the view reaches this far in
  // every direction.
  constexpr float kFar = 1e4f;
  return {subject,
          {glm::mat4_cast(glm::conjugate(facing)), glm::orthoLH_NO(-kFar, kFar, -kFar, kFar, -kFar, kFar)},
          Detail::Fine};
}

Bounds BoundsOf(const Stage& stage) {
  Bounds all;
  for (const Stage::Item& item : stage.items) all.Add(item.bounds);
  return all;
}

/// Looks at the middle of the stage from afar, and crops the picture to the vertices.
View Frame(const Stage& stage, const Shot& shot) {
  const Bounds bounds = shot.framed.IsEmpty() ? BoundsOf(stage) : shot.framed;
  const float size = std::max(glm::length(bounds.Size()), 0.01f);
  const Quat facing = FacingOf(shot);
  const Vec3 eye = bounds.Center() - facing * kForward * size * kDistanceInSizes;
  // The box lies within half its diagonal of the centre. With a diagonal of 2 m the eye is 5 m
  // away and the box between 4 and 6 m, well inside the planes at 1 and 15 m.
  View view{glm::translate(glm::mat4_cast(glm::conjugate(facing)), -eye),
            glm::perspectiveLH_NO(1.0f, 1.0f * shot.pixels.x / shot.pixels.y, size / 2, size * kDistanceInSizes * 3)};

  // The millimetre keeps the lowest vertices in despite rounding when `fromHeight` is 0. At 0.5, a
  // subject from 0 to 2 m is framed from about 1 m up.
  const float lowest = Lerp(bounds.min.y - 1e-3f, bounds.max.y, shot.fromHeight);
  const Mat4 worldToClip = view.WorldToClip();
  Bounds seen;
  for (const Stage::Item& item : stage.items) {
    for (const Geometry::PackedVertex& vertex : item.geometry->Vertices()) {
      const Vec4 place = item.placement * Vec4(vertex.position, 1);
      const Vec4 clip = worldToClip * place;
      if (place.y >= lowest) seen.Add(Vec3(clip) / clip.w);
    }
  }
  // The eye looks at the middle of the given box, so its frame is centred on zero. The vertices no
  // longer count, and different poses come out at the same scale. The 1.1 leaves a tenth to spare.
  if (!shot.framed.IsEmpty()) {
    const Vec2 reach =
        Vec2(shot.framed.Size()) / (size * kDistanceInSizes) * Vec2(view.projection[0][0], view.projection[1][1]);
    seen = Bounds::Around({}, {reach * 1.1f, 0});
  }
  // The screen is 2 wide in these units. With a margin of 0.04, something 0.5 across is enlarged
  // 1.84 / 0.5 = 3.68 times. The larger side decides for both, which keeps the proportions.
  const float zoom = 2 * (1 - 2 * shot.margin) / std::max({seen.Size().x, seen.Size().y, 1e-4f});
  // Applied after the projection, this shifts and enlarges the flat picture without changing its
  // perspective or depths.
  view.projection = Compose(Vec3(-Vec2(seen.Center()) * zoom, 0), {}, {zoom, zoom, 1}) * view.projection;
  return view;
}

RenderTarget Expose(const Stage& stage, const View& view, glm::ivec2 pixels, Purpose purpose) {
  const RenderTarget smooth(pixels, RenderTarget::Kind::Multisampled);
  {
    const RenderTarget::Scope scope(smooth);
    gl::Clear(kClear);
    WorldPainter painter(purpose);
    // An empty stage still gives a picture, a wholly transparent one.
    if (!stage.items.empty()) painter.Draw(stage, view, Quality::Full);
  }
  RenderTarget photograph(pixels, RenderTarget::Kind::Flat);
  const RenderTarget::Scope scope(photograph);
  smooth.CopyOut();
  return photograph;
}

}  // namespace

std::unique_ptr<SceneObject> Studio::BuildSubject(const std::string& contentName) {
  // Content without an "asset" entry is built as a template; a model gets a bare object to carry
  // it.
  if (!Content::Library().Get(contentName).Find("asset")) return Template(contentName).Build();
  auto subject = std::make_unique<SceneObject>(contentName);
  subject->AddComponent<ModelRenderer>()->model = Content::Load<Model>(contentName);
  return subject;
}

Bounds Studio::Measure(SceneObject& subject) { return BoundsOf(WholeStage(subject)); }

RenderTarget Studio::Photograph(SceneObject& subject, const Shot& shot) {
  Stage stage = WholeStage(subject, FacingOf(shot));
  // Follows the camera's yaw but not its pitch, so the light comes from the same side from
  // wherever the picture is taken.
  stage.daylight = {.toSun = FromYaw(180 - shot.yaw) * Vec3(0.4f, 0.7f, -0.62f)};
  return Expose(stage, Frame(stage, shot), shot.pixels, shot.groundShadow ? Purpose::Display : Purpose::Portrait);
}

RenderTarget Studio::PhotographFromAbove(SceneObject& subject, const Bounds& area, float pixelsPerMetre) {
  constexpr float kHeight = 50;
  const Quat down = FromEuler({90, 0, 0});
  const Vec2 half = Vec2(area.Size().x, area.Size().z) / 2.0f;
  // The camera hangs 50 m above the middle of the area and sees 100 m deep, so whatever is more
  // than 50 m above or below the middle is cut off. An area of 4 by 3 m at 32 pixels per metre
  // gives 128 by 96 pixels.
  const View view{glm::translate(glm::mat4_cast(glm::conjugate(down)), -area.Center() - kUp * kHeight),
                  glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, 2 * kHeight)};
  return Expose(WholeStage(subject, down), view, half * 2.0f * pixelsPerMetre, Purpose::Portrait);
}

const gl::Texture& Studio::Icon(const std::string& contentName, const Shot& shot) {
  const IconKey key{contentName, shot.pixels.x,   shot.pixels.y, shot.yaw,
                    shot.pitch,  shot.fromHeight, shot.margin,   shot.groundShadow};
  auto found = icons->find(key);
  if (found == icons->end()) {
    // The subject is a temporary that lasts until the end of this statement; only its picture is
    // kept.
    found = icons->emplace(key, Photograph(*BuildSubject(contentName), shot)).first;
    found->second.GetTexture().MakeMipmaps();
  }
  return found->second.GetTexture();
}

}  // namespace engine
