/*
 * Walks a tree of parts and gives a list of pieces whose vertices lie in the mesh's space. Place
 * multiplies a part by its mirrors, repeats and ring; PlaceCopy takes one copy, adds its shape and
 * goes down to the parts below; AddShape builds the triangles and moves them. What is inherited
 * passes by value, so a part can change it for those below without touching its siblings.
 */
#include "engine/model/placement.h"

#include <algorithm>

#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

/// In metres, by Detail.
constexpr float kTolerance[] = {0.012f, 0.004f};
constexpr float kCell[] = {0.7f, 0.42f};

/// What a part hands down to those below it.
struct Inherited {
  Mat4 frame{1};
  Vertex paint;
  Finish finish;
  bool faceted = false;
  float detail = 1;
  const Egg* surface = nullptr;
  float surfaceTolerance = 0;
  const Part::Bend* bend = nullptr;
  Mat4 toBendSpace{1};
};

bool IsMirrored(const Mat4& frame) { return glm::determinant(glm::mat3(frame)) < 0; }

float LargestScale(const Mat4& frame) {
  return std::max({glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])});
}

Mat4 Moved(Vec3 position, Quat rotation = {}) { return Compose(position, rotation, Vec3(1)); }

std::vector<Mat4> Reflections(const std::vector<Part::Axis>& axes) {
  std::vector<Mat4> reflections{Mat4(1)};
  for (const Part::Axis axis : axes) {
    // `count` is fixed before the list grows. Each axis doubles the list: x and z give the
    // identity, x, z, and both.
    for (std::size_t i = 0, count = reflections.size(); i < count; ++i) {
      reflections.push_back(reflections[i]);
      reflections.back()[static_cast<int>(axis)] *= -1;
    }
  }
  return reflections;
}

/// From where the part stands to its own space.
Mat4 OwnFrame(const Part& part, const Egg* surface) {
  Mat4 own = Compose(part.at, FromYaw(part.yaw) * part.rotate, part.scale);
  if (part.on.empty()) return own;
  // Model has checked that a part with `on` has a surface above it.
  const Vec2 place(part.on[0], part.on[1]);
  return Moved(surface->Point(place, part.on.size() > 2 ? part.on[2] : 0),
               LookRotation(Lerp(surface->Normal(place), kForward, part.forward))) *
         own;
}

class Placer {
 public:
  Placer(const Skeleton& skeleton, Detail detail) : skeleton_(skeleton), detail_(detail) {}

  std::vector<PlacedPiece> pieces;

  void Place(const Part& part, const Inherited& above) {
    if (part.trim && detail_ == Detail::Coarse) return;
    const Mat4 own = OwnFrame(part, above.surface);
    for (const Mat4& reflection : Reflections(part.mirror)) {
      Inherited state = Styled(part, above);
      Mat4 frame = above.frame * reflection;
      // The joint's frame replaces the one from above, so the part is placed from the joint and
      // not from its parent.
      if (!part.joint.empty()) frame = Bind(state, part.joint, IsMirrored(frame));
      for (int copy = 0; copy < part.repeat.count; ++copy) {
        for (int spoke = 0; spoke < part.ring; ++spoke) {
          // The turn is applied outside the part's own frame, so `at` is the offset from the
          // ring's centre. A ring of 4 turns by 0, 90, 180 and 270 degrees.
          state.frame = frame * Moved(Vec3(0), FromYaw(360.0f * spoke / part.ring)) * own;
          // Colours are counted across spokes and copies: in a ring of 3, spoke 2 of copy 1 is
          // number 5, and takes index 1 of two colours.
          if (!part.color.empty())
            state.paint.color = Linear(part.color[(copy * part.ring + spoke) % part.color.size()]);
          PlaceCopy(part, state);
        }
        // Builds on the last copy, so a step follows the turns before it and a row can curve.
        frame *= Moved(part.repeat.step, part.repeat.turn);
      }
    }
  }

 private:
  static Inherited Styled(const Part& part, Inherited state) {
    state.paint.gloss = part.gloss.value_or(state.paint.gloss);
    state.paint.glow = part.glow.value_or(state.paint.glow);
    state.finish = {part.pattern.value_or(state.finish.pattern), part.shadow.value_or(state.finish.shadow)};
    state.faceted = part.faceted.value_or(state.faceted);
    state.detail *= part.detail;
    return state;
  }

  /// Gives the frame that stands at the joint.
  Mat4 Bind(Inherited& state, const std::string& name, bool mirrored) const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Model checks each joint name as it reads it
    const std::uint8_t joint = *skeleton_.Find(name, mirrored);
    state.paint.joints = {joint, joint};
    // A bend from above ends here, as both joints are now the same.
    state.bend = nullptr;
    return Compose(skeleton_.RestPosition(joint), {}, {mirrored ? -1 : 1, 1, 1});
  }

  void PlaceCopy(const Part& part, Inherited state) {
    if (part.bend) {
      state.bend = &*part.bend;
      // Taken here so that parts below measure the bend in this part's space.
      state.toBendSpace = glm::inverse(state.frame);
      // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Model checks each joint name as it reads it
      state.paint.joints[1] = *skeleton_.Find(part.bend->to, IsMirrored(state.frame));
    }
    if (part.shape && !part.hidden) AddShape(part, state);
    if (part.shape && part.shape->Surface()) {
      state.surface = part.shape->Surface();
      state.surfaceTolerance = Tolerance(state);
    }
    for (const Part& below : part.parts) Place(below, state);
  }

  float Tolerance(const Inherited& state) const {
    // Shapes are built before scaling, so metres are divided by the scale. The error of a chord
    // falls with the square of its length, so a detail of 2 quarters the tolerance but only halves
    // the cell.
    return kTolerance[static_cast<int>(detail_)] / (LargestScale(state.frame) * state.detail * state.detail);
  }

  Setting SettingFor(const Inherited& state, const Mat4& toLocal) const {
    const Mat4& frame = state.frame;
    const float cell = kCell[static_cast<int>(detail_)] / (LargestScale(frame) * state.detail);
    return {state.paint,
            Tolerance(state),
            cell,
            state.surface,
            state.surfaceTolerance,
            [&](const std::string& name) -> Setting::Joint {
              // The lookup refers to `state` and `toLocal`, so it can be called only while
              // AddShape holds them.
              const std::uint8_t joint = *skeleton_.Find(name, IsMirrored(frame));
              return {joint, toLocal * Vec4(skeleton_.RestPosition(joint), 1)};
            }};
  }

  void AddShape(const Part& part, const Inherited& state) {
    const Mat4 toLocal = glm::inverse(state.frame);
    PlacedPiece piece{part.shape->Build(SettingFor(state, toLocal)), state.finish, toLocal};
    if (state.faceted) piece.Facet();
    // What can be seen through hides nothing.
    if (state.paint.color.a < 1) piece.hides = nullptr;

    // The transposed inverse keeps normals perpendicular to the surface when the scale is uneven.
    const glm::mat3 forNormals = glm::transpose(glm::mat3(toLocal));
    for (Vertex& vertex : piece.vertices) {
      // The fade is measured along the part's own axes, so it comes before the vertex is moved.
      if (part.fade) vertex.color = Lerp(vertex.color, Linear(part.fade->to), part.fade->At(vertex.position));
      vertex.position = state.frame * Vec4(vertex.position, 1);
      vertex.normal = Normalized(forNormals * vertex.normal);
      if (state.bend) vertex.secondJointWeight = state.bend->At(state.toBendSpace * Vec4(vertex.position, 1));
      piece.bounds.Add(vertex.position);
    }
    for (Occluder& occluder : piece.occluders) occluder = Transformed(occluder, state.frame);
    // Mirroring turns triangles inside out. Reversing the whole list turns each one back, as a, b,
    // c becomes c, b, a.
    if (IsMirrored(state.frame)) std::ranges::reverse(piece.indices);
    pieces.push_back(std::move(piece));
  }

  const Skeleton& skeleton_;
  Detail detail_;
};

}  // namespace

std::vector<PlacedPiece> PlaceParts(const Part& root, const Skeleton& skeleton, Detail detail) {
  Placer placer(skeleton, detail);
  placer.Place(root, {});
  return std::move(placer.pieces);
}

}  // namespace engine
