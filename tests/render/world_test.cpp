/*
 * Builds small scenes from text, draws them with the real renderer and reads colours back at
 * points of the world, or counts the draw calls and triangles of a frame. The fixture gives each
 * test a camera, a sun and two models; tests add what they need and hide it again before a loop
 * goes round. Quality, window size and the draw count are shared by the whole engine, so tests set
 * them before they measure.
 */
#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/render/effects/fill_ring.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/gl/state.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_image.h"
#include "engine/render/studio.h"
#include "support/picture_fixture.h"

namespace engine {
namespace {

using support::IsColor;
using testing::Not;

constexpr std::uint32_t kRed = 0xC00000;
constexpr std::uint32_t kBlue = 0x0000C0;
constexpr std::uint32_t kBackground = 0x000000;

/// Seen from straight above, with north up, under a sun that throws shadows one metre west for each of height.
class World : public support::PictureTest {
 protected:
  World() {
    // The glow keeps the box at its plain colour whatever the light, so tests can compare it with
    // kRed exactly.
    content.Add("Test/Box", "{asset: Model, parts: {box: 1, round: 0, color: C00000, glow: 1}}");
    content.Add("Test/Floor", "{asset: Model, parts: {sheet: [20, 20], color: C0C0C0, shadow: false}}");
    Spawn("{at: [0, 20, 0], rotate: [90, 0, 0], Camera: {fieldOfView: 40}}");
    Spawn("Lighting: {toSun: [1, 1, 0], backgroundTop: black, backgroundBottom: black, corners: clear}");
  }

  // Both pictures must be kPixels in size, as the loop reads that range from each. A count, unlike
  // a plain comparison, lets a caller allow for a single pixel.
  static int PixelsThatDiffer(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < kPixels.y; ++y) {
      for (int x = 0; x < kPixels.x; ++x) differing += a.At({x, y}) != b.At({x, y});
    }
    return differing;
  }

  static gl::DrawCount CountAFrame() {
    // The count runs on from frame to frame, so it is set to nought first to cover this one alone.
    gl::DrawCount::Current() = {};
    Graphics::DrawFrame();
    return gl::DrawCount::Current();
  }
};

TEST_F(World, ShowsThingsWhereTheCameraSaysAtEitherQualityAndAnyWindowSize) {
  Spawn("{at: [2, 0, 4], ModelRenderer: Test/Box}");
  // A negative scale turns round the winding of the triangles, which a test for the facing side
  // has to allow for if the top is to show.
  Spawn("{at: [-2, 0, 4], scale: [-1, 1, 1], ModelRenderer: {model: Test/Box, still: true}}");
  Spawn("{at: [2, 0, -4], rotate: [0, 0, 90], ModelRenderer: {model: Test/Box, still: true}}");
  for (const Quality quality : EnumValues<Quality>()) {
    for (const glm::ivec2& window : {kPixels, glm::ivec2(501, 203), glm::ivec2(150, 400)}) {
      Graphics::SetQuality(quality);
      Screen::SetWindowPixels(window);
      EXPECT_THAT(ColorAt({2, 0.5f, 4}), IsColor(kRed));
      EXPECT_THAT(ColorAt({-2, 0.5f, 4}), IsColor(kRed));
      EXPECT_THAT(ColorAt({2, 0.5f, -4}), IsColor(kRed));
      EXPECT_THAT(ColorAt({1, 0, -4}), IsColor(kBackground));
      // Leaves the window at kPixels after each size, the last one included.
      Screen::SetWindowPixels(kPixels);
    }
  }
}

TEST_F(World, ShadowsAreVioletAndFollowWhatCastsThem) {
  Graphics::SetQuality(Quality::Full);
  Spawn("ModelRenderer: {model: Test/Floor, still: true}");
  for (const char* still : {"true", "false"}) {
    SCOPED_TRACE(still);
    // The sunny colour is read when the lambda is made, which has to be before the box is spawned,
    // or the reading would already lie in shadow. The box hangs 2 m up, so its shadow falls 2 m
    // west, on x = -2.
    const auto isShaded = [sunny = ColorAt({-2, 0, 3})](float z) { return ColorAt({-2, 0, z}).r < sunny.r - 20; };
    const auto box = Spawn(fmt::format("{{at: [0, 2, 0], ModelRenderer: {{model: Test/Box, still: {}}}}}", still));
    EXPECT_TRUE(isShaded(0));
    EXPECT_GT(ColorAt({-2, 0, 0}).b, ColorAt({-2, 0, 0}).g + 15);

    // With z at 3 the place at 0 must be clear again, and the other way round, so a shadow left
    // behind at the old place fails as surely as one that did not move.
    for (const float z : {3.0f, 0.0f}) {
      box->SetPosition({0, 2, z});
      EXPECT_TRUE(isShaded(z));
      EXPECT_FALSE(isShaded(3 - z));
    }
    // Hiding the box also clears the floor for the sunny reading of the next round.
    box->SetActive(false);
    EXPECT_FALSE(isShaded(0));
  }
}

TEST_F(World, WhatStandsAtTheEdgeOfTheLitRegionDarkensNoFloorBeyondIt) {
  content.Add("Test/Ground", "{asset: Model, parts: {sheet: [80, 80], pattern: Carpet, color: C0C0C0, shadow: false}}");
  // From 60 m up, half of 40 degrees reaches 60 * tan 20, about 21.8 m, which takes in both points
  // read below, 10 and 19 m north.
  Spawn("{at: [0, 60, 0], rotate: [90, 0, 0], Camera: {fieldOfView: 40, depth: 1}}");
  Spawn("ModelRenderer: {model: Test/Ground, still: true}");
  // Too far apart to be lit whole, so that the region ends 14 m north of the middle, just behind the box.
  for (const float x : {-20.0f, 20.0f})
    Spawn(fmt::format("{{at: [{}, 0, 0], ModelRenderer: {{model: Test/Box, still: true}}}}", x));
  Spawn("{at: [0, .5, 13.4], ModelRenderer: {model: Test/Box, still: true}}");
  // One point lies inside the lit region and one beyond its end at 14 m. Both are open floor, so
  // they must match to within 2 a channel.
  const glm::ivec3 open = ColorAt({0, 0, 10});
  EXPECT_THAT(ColorAt({0, 0, 19}), IsColor(open.r << 16 | open.g << 8 | open.b, 2));
}

TEST_F(World, TheFloorIsDarkenedBesideWhatStandsOnItWhereverTheLitRegionMovesAlong) {
  content.Add("Test/Ground", "{asset: Model, parts: {sheet: [80, 80], pattern: Carpet, color: C0C0C0, shadow: false}}");
  const auto camera = Spawn("{at: [0, 10, 0], rotate: [90, 0, 0], Camera: {fieldOfView: 40, depth: 1}}");
  Spawn("ModelRenderer: {model: Test/Ground, still: true}");
  for (const float x : {-30.0f, 30.0f})
    Spawn(fmt::format("{{at: [{}, 0, 20], ModelRenderer: {{model: Test/Box, still: true}}}}", x));
  // Beyond the region lit first, and within the one after the camera has moved along.
  const auto box = Spawn("{at: [16, .5, 0], ModelRenderer: {model: Test/Box, still: true}}");
  // The box reaches to x = 16.5, so this point is 0.1 m clear of it. The sun stands in the east,
  // so what darkens the floor here is the nearness of the box and not its shadow.
  const Vec3 beside(16.6f, 0, 0);  // On its sunny side.
  // The picture is read either in each frame after the camera has moved or not until several
  // frames later; the floor must be darkened in both cases.
  for (const bool eachFrame : {true, false}) {
    SCOPED_TRACE(eachFrame);
    camera->SetPosition({0, 10, 0});
    Frames();
    ColorAt({0, 0, 0});
    camera->SetPosition({16, 10, 0});
    for (int frame = 0; frame < 3; ++frame) {
      Frames();
      if (eachFrame) ColorAt({0, 0, 0});
    }
    Frames();
    const int darkened = ColorAt(beside).r;
    // The same point without the box gives the measure of open floor, so the pattern of the carpet
    // does not matter.
    box->SetActive(false);
    Frames();
    EXPECT_GT(ColorAt(beside).r, darkened + 8);
    // Brought back for the second round, which needs the box in place before the camera returns.
    box->SetActive(true);
  }
}

TEST_F(World, StillThingsShareADrawCallYetCanBeHiddenFadedAndMoved) {
  const auto row = Spawn(R"(
    Still: {}
    children:
      Box$i: {each: {i: 4}, at: [=$i * 1.5 - 2, 0, 0], ModelRenderer: Test/Box}
      OutOfView: {at: [15, 0, 0], ModelRenderer: Test/Box})");
  const gl::DrawCount count = CountAFrame();
  // One call draws the whole row, though the boxes are separate objects.
  EXPECT_EQ(count.calls, 1);
  // Hiding the box at x = 15 leaves the number of triangles as it was, so it had not been drawn in
  // the first place.
  row->Find("OutOfView")->SetActive(false);
  EXPECT_EQ(CountAFrame().triangles, count.triangles);

  // The boxes stand at x = -2, -0.5, 1 and 2.5. The first is hidden, the second faded and the
  // third moved, while the fourth stays as it was to show that the others do not disturb it.
  Material& faded = row->Child(1)->GetComponent<Renderer>()->GetMaterial();
  row->Child(0)->SetActive(false);
  faded.SetFloat("_Transparency", 0.5f);
  row->Child(2)->SetPosition({1, 0, 3});
  EXPECT_THAT(ColorAt({-2, 0.5f, 0}), IsColor(kBackground));
  // Half of 0xC0 over black is 0x60.
  EXPECT_THAT(ColorAt({-0.5f, 0.5f, 0}), IsColor(0x600000));
  EXPECT_THAT(ColorAt({1, 0.5f, 0}), IsColor(kBackground));
  EXPECT_THAT(ColorAt({1, 0.5f, 3}), IsColor(kRed));
  EXPECT_THAT(ColorAt({2.5f, 0.5f, 0}), IsColor(kRed));

  faded.opacity = 1;
  // After three seconds without a change, what is left of the row is drawn in one call again, with
  // the moved box at its new place.
  Pass(3);
  EXPECT_EQ(CountAFrame().calls, 1);
  EXPECT_THAT(ColorAt({1, 0.5f, 3}), IsColor(kRed));
}

TEST_F(World, TheMeshesOfWhatNoLongerShowsAreLetGoAndMadeAgainWhenItDoes) {
  content.Add("Test/BlueBox", "{asset: Model, parts: {box: 1, round: 0, color: 0000C0, glow: 1}}");
  const auto kept = Spawn<ModelRenderer>("{at: [2, 0, 4], ModelRenderer: Test/Box}");
  const auto gone = Spawn<ModelRenderer>("{at: [-2, 0, 4], ModelRenderer: {model: Test/BlueBox, still: true}}");
  CountAFrame();
  // Meshes are kept by level of detail, so the one looked up has to be that of the quality just
  // drawn.
  const Detail detail = DetailOf(Graphics::GetQuality());
  const Mesh& keptMesh = kept->model->GetMesh(detail);
  const Mesh& goneMesh = gone->model->GetMesh(detail);
  // Noted now because goneMesh must not be read once the mesh has been let go; from then on the
  // reference serves to ask Holds about it.
  const std::size_t indices = goneMesh.indices.size();

  // Starts a new round of use. The frame drawn after it marks what still shows, and
  // ForgetUnusedMeshes lets go of the rest, so the order of these steps matters.
  Model::BeginUse();
  gone->Object().SetActive(false);
  CountAFrame();
  ModelRenderer::ForgetUnusedMeshes();
  EXPECT_TRUE(kept->model->Holds(keptMesh));
  EXPECT_FALSE(gone->model->Holds(goneMesh));

  gone->Object().SetActive(true);
  // Drawing the model again makes its mesh anew, with as many indices as before.
  EXPECT_THAT(ColorAt({-2, 0.5f, 4}), IsColor(kBlue));
  EXPECT_THAT(ColorAt({2, 0.5f, 4}), IsColor(kRed));
  EXPECT_EQ(gone->model->GetMesh(detail).indices.size(), indices);
}

TEST_F(World, ARehearsingFrameShowsAndCountsNoMoreThanAnother) {
  Spawn("{at: [0, -0.1, 0], ModelRenderer: {model: Test/Floor, still: true}}");
  Spawn("{at: [2, 0, 4], ModelRenderer: Test/Box}");
  // Together with the still floor, the plain box and the particles, this half-transparent box has
  // the rehearsal tested beside several ways of drawing.
  Spawn<Renderer>("{at: [-2, 0, 4], ModelRenderer: Test/Box}")->GetMaterial().SetFloat("_Transparency", 0.5f);
  Spawn("{at: [0, 0, -4], ParticleSystem: {bursts: 1, speed: 0, size: 1, colors: 0000C0, sprites: Confetti}}");
  for (const Quality quality : EnumValues<Quality>()) {
    Graphics::SetQuality(quality);
    Frames();
    const Image plain = Graphics::Screenshot();
    const gl::DrawCount counted = CountAFrame();
    Graphics::Rehearse();
    const Image rehearsed = Graphics::Screenshot();
    // Asked for again so that the frame counted next is a rehearsing one too, and not one that
    // follows a rehearsal.
    Graphics::Rehearse();
    EXPECT_EQ(CountAFrame().triangles, counted.triangles);
    EXPECT_LE(PixelsThatDiffer(rehearsed, plain), 1) << "only the corner pixel";
  }
}

TEST_F(World, WithNoCameraARehearsingFrameDrawsWhatStandsInForALevelIntoTheCornerPixelAlone) {
  Camera::Main()->Object().SetActive(false);
  for (const Quality quality : EnumValues<Quality>()) {
    Graphics::SetQuality(quality);
    const Image plain = Graphics::Screenshot();
    Graphics::Rehearse();
    // Set to nought after the request and just before the picture, so that a draw of the rehearsal
    // that found its way into the count would show here.
    gl::DrawCount::Current() = {};
    const Image rehearsed = Graphics::Screenshot();
    EXPECT_EQ(gl::DrawCount::Current().calls, 0);
    EXPECT_LE(PixelsThatDiffer(rehearsed, plain), 1) << "only the corner pixel";
  }
}

TEST_F(World, RehearsalsCutIntoSlicesGoOnWhereTheLastSliceLeftOff) {
  // A slice without time draws one: a rehearsal of three draws takes three slices, and then begins again. After its
  // time is up, and only then, it is spent.
  const auto slice = [](std::chrono::steady_clock::duration time) {
    // The string gets a slash where the time was spent before a draw, then x for a draw that is
    // made or a dot for one that is passed over.
    const gl::RehearsalSlice slice(time);
    std::string drawn(gl::Rehearsal::Draws() && !gl::Rehearsal::IsSpent() ? "+" : "-");  // Outside a rehearsal.
    const gl::Rehearsal rehearsal;
    for (int draw = 0; draw < 3; ++draw) {
      drawn += gl::Rehearsal::IsSpent() ? "/" : "";
      drawn += gl::Rehearsal::Draws() ? "x" : ".";
    }
    return drawn + (slice.LeftOff() ? " left off" : "");
  };
  const std::chrono::steady_clock::duration none{};
  EXPECT_EQ(slice(none), "+x/./. left off");
  // The first draw was made by the slice before, so it is passed over without spending any time,
  // and the second is the one made.
  EXPECT_EQ(slice(none), "+.x/. left off");
  EXPECT_EQ(slice(none), "+..x");
  EXPECT_EQ(slice(none), "+x/./. left off");
  // Without this the next slice would go on with the second draw and give .x/. instead.
  gl::RehearsalSlice::StartAnew();
  EXPECT_EQ(slice(none), "+x/./. left off");
  gl::RehearsalSlice::StartAnew();
  // With an hour to spend, one slice makes all three draws and leaves nothing off.
  EXPECT_EQ(slice(std::chrono::hours(1)), "+xxx");
}

TEST_F(World, AtFullQualityWhatIsFarOffIsDrawnCoarseWhetherItMovesOrIsStill) {
  Graphics::SetQuality(Quality::Full);
  content.Add("Test/Ball", "{asset: Model, parts: {ball: 1, color: C00000, glow: 1}}");
  SceneObject& eye = Camera::Main()->Object();
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still);
    const auto ball =
        Spawn<ModelRenderer>(fmt::format("ModelRenderer: {{model: Test/Ball, castsShadow: false, still: {}}}", still));
    const auto trianglesOf = [&](Detail detail) { return long(ball->model->GetMesh(detail).indices.size() / 3); };
    ASSERT_GT(trianglesOf(Detail::Fine), trianglesOf(Detail::Coarse));
    const auto trianglesFrom = [&](float height) {
      eye.SetPosition({0, height, 0});
      return CountAFrame().triangles;
    };
    const long near = trianglesFrom(15);
    const long far = trianglesFrom(60);
    if (still) {
      // Its batch lists only the triangles that face the eye.
      EXPECT_LT(far, near * 3 / 4);
    } else {
      // The ball is the only thing whose triangles change with the height, so the frames differ by
      // exactly what its two meshes do.
      EXPECT_EQ(near - far, trianglesOf(Detail::Fine) - trianglesOf(Detail::Coarse));
    }
    EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsColor(kRed));
    // Coming near again must bring back the fine mesh, so the choice is not made once and for
    // good.
    EXPECT_EQ(trianglesFrom(15), near);
    // Out of the way of the next ball, which stands at the same place.
    ball->Object().SetActive(false);
  }
}

TEST_F(World, MaterialsChangeHowAModelLooks) {
  // A blue plate beneath the box, for the cases where something has to show through.
  Spawn("{at: [0, -2, 0], scale: [6, 1, 6], ModelRenderer: {model: Test/Box, material: {paint: 0000C0}}}");
  // The box is 0xC00000. Halving it gives 0x600000, mixing it half and half with the blue gives
  // 0x600060, and adding the two gives 0xC000C0. Grey makes the channels equal, at about 0.3 of
  // 0xC0. Moving the stripes by half their repeat puts a gap where the stripe was.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"{color: 808080}", 0x600000},
      {"{grey: 1}", 0x3A3A3A},
      {"{opacity: 0.5}", 0x600060},
      {"{opacity: 0}", kBlue},
      {"{additive: true}", 0xC000C0},
      {"{texture: Stripes, textureColor: 00C000, textureSize: 4}", 0x00C000},
      {"{texture: Stripes, textureColor: 00C000, textureSize: 4, textureOffset: [0.5, 0]}", kRed},
  };
  for (const auto& [material, color] : cases) {
    const auto box =
        Spawn(fmt::format("ModelRenderer: {{model: Test/Box, castsShadow: false, material: {}}}", material));
    EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsColor(color)) << material;
    box->SetActive(false);
  }
  // A name that is not a number of the material is refused with an exception rather than passed
  // over.
  EXPECT_THROW(Material().SetFloat("color", 1), std::invalid_argument);
}

TEST_F(World, EachPatternPaintsItsOwnWayThoughAFamilyOfThemSharesAProgram) {
  // Keyed by the sampled colours, so a second pattern with the same look fails to go in, and the
  // entry already there names its double.
  std::map<std::vector<int>, Pattern> looks;
  for (const Pattern pattern : EnumValues<Pattern>()) {
    const std::string name = "Test/" + EnumName(pattern);
    // Dropping the five characters of Test/ leaves the bare name of the pattern.
    content.Add(name, fmt::format("{{asset: Model, parts: {{sheet: 8, color: C0C0C0, pattern: {}}}}}", name.substr(5)));
    const auto sheet = Spawn(fmt::format("ModelRenderer: {{model: {}, still: true}}", name));
    const Image picture = Graphics::Screenshot();
    std::vector<int> look;
    // About thirty samples along a slanting line, so that stripes along either axis are crossed.
    // It stays within the sheet, which reaches 4 m from the middle.
    for (float along = -3.5f; along < 3.5f; along += 0.23f) {
      const glm::ivec3 color = ColorOnScreen(picture, Camera::Main()->WorldToScreen({along, 0, along * 0.7f}));
      look.insert(look.end(), {color.r, color.g, color.b});
    }
    const auto [same, isNew] = looks.emplace(look, pattern);
    EXPECT_TRUE(isNew) << EnumName(pattern) << " looks like " << EnumName(same->second);
    sheet->SetActive(false);
  }
}

TEST_F(World, JointsMoveAModelAndABakedCopyKeepsThePose) {
  content.Add("Test/Rig", "children: {Arm: {at: [1, 0, 0]}}");
  const auto body = Spawn<ModelRenderer>(R"(
    from: Test/Rig
    ModelRenderer: {model: {rig: Test/Rig, parts: {joint: Arm, box: 1, color: C00000, glow: 1}}})");
  const auto copy = Spawn<ModelRenderer>("{at: [-3, 0, 0], ModelRenderer: {}}");
  body->Object().Find("Arm")->SetLocalPosition({1, 0, 3});
  // Baked with the arm at z = 3. The copy stands 3 m further west, so its box shows at x = -2, and
  // has to stay there when the arm of the original moves on.
  copy->BakePoseOf(*body);
  EXPECT_THAT(ColorAt({1, 0.5f, 3}), IsColor(kRed));

  body->Object().Find("Arm")->SetLocalPosition({1, 0, -3});
  EXPECT_THAT(ColorAt({1, 0.5f, -3}), IsColor(kRed));
  EXPECT_THAT(ColorAt({1, 0.5f, 3}), Not(IsColor(kRed)));
  EXPECT_THAT(ColorAt({-2, 0.5f, 3}), IsColor(kRed));
}

TEST_F(World, AMeshMadeAtRunTimeShowsItsLatestForm) {
  const auto cone = Spawn<MeshRenderer>("MeshRenderer: {material: {unlit: true, color: FF0000 50%}}");
  for (const float reach : {4.0f, -4.0f}) {
    // A negative reach mirrors the triangle and so turns its winding round, yet it must show from
    // above in both forms. Half red over black gives 0x800000.
    cone->EditMesh() = {.vertices = {{{0, 0, 0}}, {{-2, 0, reach}}, {{2, 0, reach}}}, .indices = {0, 1, 2}};
    EXPECT_THAT(ColorAt({0, 0, reach / 2}), IsColor(0x800000));
    EXPECT_THAT(ColorAt({0, 0, -reach / 2}), IsColor(kBackground));
  }
}

TEST_F(World, RingsFillClockwiseTrailsFadeAndParticlesFollowOnlyInLocalSpace) {
  // Three tenths of a turn is 108 degrees. The point to the north-east is 45 degrees round from
  // north, within the filled part; the one to the north-west is at 315, where the track still
  // shows.
  Spawn<FillRing>("FillRing: {radius: 2, width: 1, color: C00000, trackColor: 0000C0}")->SetFillAmount(0.3f);
  EXPECT_THAT(ColorAt({1, 0, 1}), IsColor(kRed));
  EXPECT_THAT(ColorAt({-1, 0, 1}), IsColor(kBlue));

  const auto mover = Spawn(R"(
    at: [-2, 0, 4]
    TrailRenderer: {width: 1, endWidth: 1, color: C00000, endColor: C00000}
    children:
      Puff$i:
        each: {i: [true, false]}
        at: [0, 0, =-8 - $iIndex * 2]
        ParticleSystem: {bursts: 1, speed: 0, size: 1, colors: 0000C0, sprites: Confetti, worldSpace: $i})");
  // Lets the trail begin and the puffs burst at the first place, before the mover jumps.
  Frames();
  mover->SetPosition({2, 0, 4});
  Frames();
  EXPECT_THAT(ColorAt({0, 0, 4}), IsColor(kRed));
  // The first puff is in world space and stays at x = -2, where it burst; the second, 2 m further
  // south, is in local space and goes along to x = 2.
  EXPECT_THAT(ColorAt({-2, 0, -4}), IsColor(kBlue));
  EXPECT_THAT(ColorAt({2, 0, -6}), IsColor(kBlue));
  Pass(0.6);
  EXPECT_THAT(ColorAt({0, 0, 4}), IsColor(kBackground));
}

TEST_F(World, TheActiveSceneGivesTheLightAndTheVignetteLeavesTheMiddleClear) {
  content.Add("Scenes/TestNight",
              "children: {Sky: {Lighting: {backgroundTop: 0000C0, backgroundBottom: 0000C0, corners: clear}}}");
  SceneManager::Load("TestNight", LoadMode::Additive);
  Frames();
  // The loaded scene brings a blue background, but its lighting does not count until that scene is
  // the active one.
  EXPECT_THAT(ColorAt({}), IsColor(kBackground));
  SceneManager::SetActiveScene(*SceneManager::FindScene("TestNight"));
  Spawn("Vignette: {falloff: 1, color: C00000}");
  EXPECT_THAT(ColorAt({}), IsColor(kBlue));
  EXPECT_THAT(ColorAt({4, 0, 7}), IsColor(kRed));
}

TEST_F(World, EachOfFourLampsLightsWhatStandsBeneathIt) {
  content.Add("Test/Grey", "{asset: Model, parts: {box: 1, round: 0, color: 808080}}");
  const Vec3 spots[] = {{3, 0.5f, 3}, {-3, 0.5f, 3}, {3, 0.5f, -3}, {-3, 0.5f, -3}};
  for (const Vec3& spot : spots) Spawn(fmt::format("{{at: [{}, 0, {}], ModelRenderer: Test/Grey}}", spot.x, spot.z));
  for (const Quality quality : EnumValues<Quality>()) {
    Graphics::SetQuality(quality);
    std::vector<glm::ivec3> unlit;
    // Read before any lamp is there, at the same quality, since the sunlight on the boxes may
    // differ from one quality to the next.
    for (const Vec3& spot : spots) unlit.push_back(ColorAt(spot));
    std::vector<Ref<SceneObject>> lamps;
    for (const Vec3& spot : spots) {
      lamps.push_back(
          Spawn(fmt::format("{{at: [{}, 1.5, {}], Lamp: {{color: 0000FF, intensity: 1}}}}", spot.x, spot.z)));
    }
    for (std::size_t i = 0; i < std::size(spots); ++i) {
      EXPECT_GT(ColorAt(spots[i]).b, unlit[i].b + 6) << "lamp " << i << " at " << EnumName(quality);
      // The lamps are pure blue, so the red of the boxes must stay nearly as it was.
      EXPECT_NEAR(ColorAt(spots[i]).r, unlit[i].r, 3);
    }
    for (const Ref<SceneObject>& lamp : lamps) lamp->Destroy();
    // Lets the lamps go before the next quality takes its unlit readings.
    Frames();
  }
}

TEST_F(World, PicturesOfOneThingHaveATransparentBackgroundAndLeaveTheFrameAlone) {
  const auto image = Spawn<RenderImage>(R"(
    at: [0, 0, -5]
    Camera: {fillsScreen: false, cullingMask: Preview}
    RenderImage: {}
    children:
      Shown: {at: [0, 0, 5], layer: Preview, children: {Part: {ModelRenderer: Test/Box}}})");
  // The pictures are drawn in the middle of the screen's own frame, which must afterwards go on as
  // if nothing had happened; the red box read below shows that it does.
  Graphics::DrawingOverlay.Add([&](glm::ivec2) {
    EXPECT_EQ(image->Draw({32, 48}).Size(), glm::ivec2(32, 48));
    // The same address twice means that the icon is kept and not drawn anew.
    EXPECT_EQ(&Studio::Icon("Test/Box"), &Studio::Icon("Test/Box"));
  });
  EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsColor(kRed));

  const auto subject = Studio::BuildSubject("Test/Box");
  // Moved well away from the origin, so that the photograph has to find its subject wherever it
  // stands.
  subject->SetPosition({40, 7, 0});
  const Image photograph =
      Studio::Photograph(*subject, {.pixels = {100, 100}, .yaw = 0, .pitch = 0, .margin = 0.1f}).Read();
  // A margin of a tenth leaves the box the pixels from 10 to 90 of 100. So 12 and 87 lie within
  // it, while 8 lies in the transparent border.
  EXPECT_THAT(photograph.At({12, 12}), IsColor(kRed));
  EXPECT_THAT(photograph.At({87, 87}), IsColor(kRed));
  EXPECT_EQ(photograph.At({8, 50}).a, 0);
}

}  // namespace
}  // namespace engine
