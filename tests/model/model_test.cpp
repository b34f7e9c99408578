/*
 * Builds meshes from short model descriptions and checks their geometry: closed surfaces, outward
 * faces, order of layers, placing, colours, shading and joint weights. Most tests call Build and
 * then measure the mesh with the free functions below it, which look only at vertices and indices
 * and so hold for any shape. The last two tests leave Build aside: one loads faulty descriptions
 * and reads the error, the other watches a character's face over many frames.
 */
#include "engine/model/model.h"

#include "engine/model/face.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;
using testing::HasSubstr;

class ModelTest : public support::EngineTest {
 protected:
  const Mesh& Build(const std::string& fields, Detail detail = Detail::Fine) {
    // Each build gets a new name, so a test can hold several meshes at once and compare them.
    const std::string name = fmt::format("Test/Model{}", ++models_);
    content.Add(name, "asset: Model\n" + fields);
    return Content::Load<Model>(name)->GetMesh(detail);
  }

 private:
  int models_ = 0;
};

/// Comes out right only for a closed surface that faces outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Every triangle spans a signed tetrahedron with the origin, and the signed volumes add up to
    // the solid's. The shift changes nothing for a closed surface, but it makes holes count: the
    // base of a cone at y = 0 lies in a plane through the origin and would add 0 whether it was
    // there or not.
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(1, 2, 3); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

int TrianglesAgainstTheirNormals(const Mesh& mesh) {
  int count = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
    // The winding of the corners gives the side that the triangle really faces, which is compared
    // with the sum of its three normals.
    const Vec3 facing = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Written as "not above 0" so that triangles without area and normals that are NaN are counted
    // too.
    count += !(glm::dot(facing, corner(0).normal + corner(1).normal + corner(2).normal) > 0);
  }
  return count;
}

const Vertex& Nearest(const Mesh& mesh, Vec3 point) {
  // The mesh must have vertices, as the result is dereferenced unchecked. The reference points
  // into the mesh.
  return *std::ranges::min_element(mesh.vertices, {},
                                   [&](const Vertex& v) { return glm::distance(v.position, point); });
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirSizeEvenInAMirror) {
  // Expected volumes from the usual formulas. A box of 1 rounded by .5 is a ball of radius .5, so
  // pi / 6. The torus gives 2 * pi² * 1 * .25² = pi² / 8. The tube is a cylinder of length 2, pi /
  // 2, plus two round ends that make one ball, pi / 6, together 2 * pi / 3.
  const std::pair<std::string, float> cases[] = {
      {"box: [1, 2, 3], round: 0", 6},
      {"box: 1, round: .5", kPi / 6},
      {"ball: [.5, 1, .5]", kPi / 3},
      {"cylinder: [.5, 2]", kPi / 2},
      {"lathe: [[0, 0], [1, 0], [0, 3]], smooth: 0", kPi},
      {"torus: [1, .25]", kPi * kPi / 8},
      {"tube: [[0, 0, 0], [0, 0, 1], [0, 0, 2]], radius: .5", kPi * 2 / 3},
      {"puff: Oval, size: 1, depth: .5", 2.15f},
  };
  for (const auto& [shape, volume] : cases) {
    // A scale of -1 turns the winding inside out unless the builder turns it back; the volume
    // would then come out negative. The tolerance of 7% leaves room for flat facets in place of
    // curves.
    for (const int side : {1, -1}) {
      const Mesh& mesh = Build(fmt::format("parts: {{{}, scale: [{}, 1, 1], rotate: [10, 20, 30]}}", shape, side));
      EXPECT_NEAR(Volume(mesh), volume, volume * 0.07f) << shape;
      EXPECT_EQ(TrianglesAgainstTheirNormals(mesh), 0) << shape;
    }
  }
}

TEST_F(ModelTest, WhatLiesOnABallClearsItAndFacesOutwards) {
  for (const std::string layer :
       {"shell: [-20, 40], around: [-50, 50], thick: .03", "decal: Heart, size: 30",
        "decal: Bowl, size: [20, -10], curve: 4", "puff: Star, size: .1, on: [30, 20, .01]"}) {
    // The ball is hidden, so it shapes the layer but adds no triangles of its own, and whatever is
    // in the mesh belongs to the layer.
    const Mesh& mesh = Build(fmt::format("parts: {{ball: .5, hidden: true, parts: {{{}}}}}", layer), Detail::Coarse);
    ASSERT_FALSE(mesh.indices.empty()) << layer;
    EXPECT_EQ(TrianglesAgainstTheirNormals(mesh), 0) << layer;
    if (layer.starts_with("shell")) continue;  // Its rim is tucked into the ball.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
      // The middle of a flat triangle lies deeper than its corners. Testing the middle, at coarse
      // detail where triangles are largest, shows that the layer is lifted enough not to sink into
      // the ball.
      ASSERT_GT(glm::length(corner(0) + corner(1) + corner(2)) / 3, 0.5f) << layer;
    }
  }
}

TEST_F(ModelTest, ThinShellsKeepTheirOrderOnACoarseBall) {
  const Mesh& lower = Build("parts: {ball: .2, hidden: true, parts: {shell: [7, 19], thick: .002}}", Detail::Coarse);
  // The upper shell covers the lower one's whole band, since 7 to 19 lies within -25 to 50, and is
  // only .003 thicker. Its halved detail makes the facets flatter, which is where they could cut
  // below the lower shell.
  const Mesh& upper =
      Build("parts: {ball: .2, hidden: true, parts: {shell: [-25, 50], thick: .005, detail: .5}}", Detail::Coarse);
  ASSERT_FALSE(lower.indices.empty());
  for (std::size_t i = 0; i < upper.indices.size(); i += 3) {
    const auto corner = [&](int k) { return upper.vertices[upper.indices[i + k]].position; };
    const Vec3 outward = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
    // Every lower vertex must lie behind the plane of every upper triangle, so the lower shell can
    // show through nowhere.
    for (const Vertex& vertex : lower.vertices) ASSERT_LT(glm::dot(vertex.position - corner(0), outward), 0);
  }
}

TEST_F(ModelTest, CopiesArePlacedInTheirGroupAndTakeColoursInTurn) {
  const Mesh& mesh = Build(R"(
gloss: .5
parts:
  - at: [0, 5, 0]
    yaw: 90
    parts: {box: .1, at: [1, 0, 0], mirror: x, repeat: {count: 2, step: [0, 1, 0]}, color: [FF0000, 000080]}
)");
  // The yaw of 90 turns the group's x into z, so the mirrored pair lies at z = -1 and 1. The
  // second copy is one higher, and half of the box's .1 is added on every side: y runs from 5 -
  // .05 to 6 + .05.
  EXPECT_THAT(mesh.bounds.min, IsNear({-0.05f, 4.95f, -1.05f}));
  EXPECT_THAT(mesh.bounds.max, IsNear({0.05f, 6.05f, 1.05f}));
  EXPECT_THAT(Vec3(Nearest(mesh, {0, 5, 1}).color), IsNear({1, 0, 0}));
  // Colours are stored squared: hex 80 is 128 / 255 = .502, and .502² = .252.
  EXPECT_THAT(Vec3(Nearest(mesh, {0, 6, -1}).color), IsNear({0, 0, 0.252f}));
  // Set once for the model and handed down to the parts in its group.
  EXPECT_EQ(mesh.vertices.back().gloss, 0.5f);
}

TEST_F(ModelTest, BuriedTrianglesAreLeftOutUnlessTheCoverIsSeeThrough) {
  const std::size_t alone = Build("parts: {box: 1}").indices.size();
  // The ball reaches .3 from the centre and the box .5, so the ball is wholly inside and costs
  // nothing.
  EXPECT_EQ(Build("parts: [{box: 1}, {ball: .3}]").indices.size(), alone);
  EXPECT_GT(Build("parts: [{box: 1, color: sky 50%}, {ball: .3}]").indices.size(), alone);
}

TEST_F(ModelTest, AFloorIsDarkOnlyBesideWhatStandsOnIt) {
  const Mesh& mesh = Build("parts: [{sheet: 4, pattern: Planks}, {box: [.6, 1, .6], at: [0, .5, 0]}]");
  // An occlusion of 1 means open and lower means darker. The first point is at the foot of the
  // box, the second more than a metre from its side, the third on its top.
  EXPECT_LT(Nearest(mesh, {0.2f, 0, 0.2f}).occlusion, 0.6f);
  EXPECT_NEAR(Nearest(mesh, {1.5f, 0, 0}).occlusion, 1, 0.01f);
  EXPECT_NEAR(Nearest(mesh, {0, 1, 0}).occlusion, 1, 0.01f);
  EXPECT_EQ(mesh.sections.size(), 2);
}

TEST_F(ModelTest, AMirroredLimbFollowsTheOtherSidesJointsAndBlendsAtTheElbow) {
  const Mesh& mesh = Build("rig: Rigs/GrownUp\nparts: {limb: [ArmR, ForearmR, HandR], radius: .05, mirror: x}");
  const auto placeOf = [&](const std::string& name) {
    // fromRest leads from model space into the joint's own, so the last column of its inverse is
    // where the joint rests in the model. The name must exist, as the search result is used
    // unchecked.
    return Vec3(glm::inverse(std::ranges::find(mesh.joints, name, &Mesh::Joint::name)->fromRest)[3]);
  };
  for (const std::string side : {"L", "R"}) {
    // The part names only the right joints, so everything found for "L" comes from the mirror. The
    // weight of the second joint goes from 0 at the shoulder through about half at the elbow to 1
    // at the hand.
    const Vertex& elbow = Nearest(mesh, placeOf("Forearm" + side));
    EXPECT_EQ(mesh.joints[elbow.joints[0]].name, "Arm" + side);
    EXPECT_EQ(mesh.joints[elbow.joints[1]].name, "Forearm" + side);
    EXPECT_NEAR(elbow.secondJointWeight, 0.5f, 0.3f);
    EXPECT_EQ(Nearest(mesh, placeOf("Arm" + side)).secondJointWeight, 0);
    EXPECT_EQ(Nearest(mesh, placeOf("Hand" + side)).secondJointWeight, 1);
  }
  EXPECT_LT(placeOf("HandL").x, 0);
}

TEST_F(ModelTest, MistakesAreFoundAtLoadWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{bal: 1}", "did you mean 'ball'"},
      {"{ball: 1, round: 2}", "no field 'round'"},
      {"{box: [1, 0, 1]}", "above 0"},
      {"{shell: [0, 90]}", "parts of a ball"},
      {"{ball: 1, joint: Head}", "no joint 'Head'"},
      {"{tube: [[0, 0, 0]], radius: 1}", "two points"},
  };
  for (const auto& [part, cause] : cases) {
    // The faulty part always stands on the fourth line of the text, after a good one, so the
    // reported line must be that of the part and not of the list or the file.
    content.Add("Test/Wrong", "asset: Model\nparts:\n  - {ball: 1}\n  - " + part);
    try {
      Content::Load<Model>("Test/Wrong");
      ADD_FAILURE() << part;
    } catch (const DataError& error) {
      EXPECT_THAT(error.cause, HasSubstr(cause));
      EXPECT_EQ(error.line, 4) << part;
    }
  }
}

TEST_F(ModelTest, AFaceShowsOneMoodAndBlinksOnlyWithOpenEyes) {
  const Ref<Face> face = Spawn<Face>("{from: Characters/Pipkin, Animator: none}");
  const auto blinkingFrames = [&] {
    int count = 0;
    // The eyelids are shown only while blinking, so this counts closed frames over 600. The range
    // asks for some blinks but for eyes that are mostly open; asleep, there must be none.
    for (int frame = 0; frame < 600; ++frame) {
      Frames();
      count += face->eyelids->IsActive();
    }
    return count;
  };
  EXPECT_THAT(blinkingFrames(), testing::AllOf(testing::Gt(10), testing::Lt(60)));

  face->SetMood(Mood::Asleep);
  EXPECT_TRUE(face->Object().Find("Asleep")->IsActive());
  EXPECT_FALSE(face->Object().Find("Neutral")->IsActive());
  EXPECT_EQ(blinkingFrames(), 0);
}

}  // namespace
}  // namespace engine
