/*
 * Gathers cropped quads into one vertex and one index list, and draws them with one call per run
 * of patches that share a texture. Add does the cropping and transforming on the CPU, so later
 * changes of canvas or placement do not touch what is already gathered. Textures are kept by
 * pointer and must outlive the next Flush, which draws everything in the order added and empties
 * the lists.
 */
#include "engine/render/canvas/quad_batch.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/render/gl/program.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
  gl_Position = position;
  uv = place;
  tint = color;
})";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

constexpr const char* kPlainShader = R"(
flat in vec4 tint;
out vec4 color;
void main() { color = tint; })";

/// Shared by every batch.
struct Programs {
  gl::Program textured{kVertexShader, kTexturedShader};
  gl::Program plain{kVertexShader, kPlainShader};
};

PerRun<Programs> programs;

void CutPolygon(const std::vector<Vec2>& polygon, Cut cut, std::vector<Vec2>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 here = polygon[i];
    const Vec2 next = polygon[(i + 1) % polygon.size()];
    const float sideHere = glm::dot(cut, Vec3(here, 1));
    const float sideNext = glm::dot(cut, Vec3(next, 1));
    if (sideHere >= 0) kept.push_back(here);
    // An edge that crosses the line gets a new corner there: with sides of 3 and -1 it lies three
    // quarters of the way to `next`.
    if ((sideHere >= 0) != (sideNext >= 0)) kept.push_back(glm::mix(here, next, sideHere / (sideHere - sideNext)));
  }
}

}  // namespace

QuadBatch::QuadBatch()
    : array_(sizeof(Corner), {{4, offsetof(Corner, position)},
                              {2, offsetof(Corner, uv)},
                              {4, offsetof(Corner, color), gl::Attribute::Type::UnitByte}}) {}

void QuadBatch::Add(const Patch& patch, Vec4 color, std::span<const Cut> cuts, const glm::mat3x4& toClip) {
  const Area& area = patch.area;
  if (area.IsEmpty()) return;
  polygon_ = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  for (const Cut& cut : cuts) {
    CutPolygon(polygon_, cut, scratch_);
    polygon_.swap(scratch_);
  }
  // The cuts have left nothing with a surface.
  if (polygon_.size() < 3) return;

  const auto first = static_cast<std::uint32_t>(corners_.size());
  const glm::u8vec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  for (const Vec2& point : polygon_) {
    // Texture coordinates follow from the place within the uncut area, so cropping does not shift
    // or squeeze the picture.
    corners_.push_back({toClip * Vec3(point, 1), patch.uv.At((point - area.min) / area.Size()), bytes});
  }
  // A fan from the first corner, which works because a cut rectangle stays convex: four corners
  // give (0, 1, 2) and (0, 2, 3).
  for (std::uint32_t i = first + 2; i < corners_.size(); ++i) indices_.insert(indices_.end(), {first, i - 1, i});
  // Just neighbours are merged, as sorting by texture would change what covers what: textures A,
  // B, A make three draws.
  if (stretches_.empty() || stretches_.back().texture != patch.texture) stretches_.push_back({patch.texture, 0});
  stretches_.back().end = indices_.size();
}

void QuadBatch::Flush() {
  if (stretches_.empty()) return;
  array_.SetVertices(corners_);
  array_.SetIndices(indices_);
  std::size_t first = 0;
  for (const auto& [texture, end] : stretches_) {
    (texture ? programs->textured : programs->plain).Use();
    if (texture) texture->Bind();
    array_.Draw(first, end - first);
    first = end;
  }
  corners_.clear();
  indices_.clear();
  stretches_.clear();
}

}  // namespace engine
