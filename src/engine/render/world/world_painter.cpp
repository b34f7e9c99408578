#include "engine/render/world/world_painter.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/gl/state.h"
#include "engine/render/world/washes.h"

namespace engine {
namespace {

using State = gl::State;

constexpr float kWholeSpan = 36;     // Metres of a level that may get shadows all at once, drawn only once.
constexpr float kRegionSpan = 28;    // Of a larger one: what gets them at one time.
constexpr float kRegionSlack = 5;    // How far the camera's focus may stray before they move along.
constexpr float kRegionLead = 0.8f;  // Of the slack: how far ahead of the focus they then stand.
constexpr float kFarthestFocus = 12;
constexpr float kCloseUp = 4.5f;

/// Where the camera looks at the floor.
Vec3 FocusOf(const View& view) {
  const float toFloor = view.Eye().y / std::max(-view.Forward().y, 1e-3f);
  return view.Eye() + view.Forward() * std::clamp(toFloor, 0.0f, kFarthestFocus);
}

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

template <class Test>
Items Select(const Stage& stage, Test test) {
  Items chosen;
  for (const Stage::Item& item : stage.items) {
    if (test(item)) chosen.push_back(&item);
  }
  return chosen;
}

/// The box round a thing and the shadow that it throws on level ground.
Bounds WithShadow(Bounds bounds, Vec3 toSun) {
  const Vec3 fall = -toSun * std::max(bounds.max.y, bounds.Size().y) / std::max(toSun.y, 0.1f);
  bounds.Add({bounds.min + fall, bounds.max + fall});
  return bounds;
}

template <class Value>
void HashInto(std::size_t& hash, const Value& value) {
  hash = hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

State::Sides SidesOf(const Stage::Item& item) {
  if (item.Look().unlit) return State::Sides::Both;
  return Mirrors(item.placement) ? State::Sides::Back : State::Sides::Front;
}

void DrawRuns(const Stage::Item& item, const SurfaceShader& shader, const State& state, bool seeThrough) {
  for (const Geometry::Run& run : item.geometry->Runs()) {
    if (run.seeThrough != seeThrough) continue;
    state.Apply();
    shader.Use(item, run.pattern);
    item.geometry->Draw(run);
  }
}

State SolidState(const Stage::Item& item) { return {State::Blend::Replace, State::Depth::TestAndWrite, SidesOf(item)}; }

State DepthsState(const Stage::Item& item) { return {State::Blend::Keep, State::Depth::TestAndWrite, SidesOf(item)}; }

/// So that of something that fades, only the nearest surface shows.
void DrawDepths(const Stage::Item& item, const View& view) {
  DepthsState(item).Apply();
  SurfaceShader::UseForDepth(view.WorldToClip(), item.placement);
  for (const Geometry::Run& run : item.geometry->Runs()) {
    if (!run.seeThrough) item.geometry->Draw(run);
  }
}

/// How a thing that is not solid, or not solid just now, is drawn.
State SeeThroughState(const Stage::Item& item) {
  const Material& look = item.Look();
  return {.depth = look.onTop ? State::Depth::Ignore : State::Depth::Test,
          .sides = SidesOf(item),
          .depthBias = look.unlit ? -2.0f : 0};
}

void DrawSeeThrough(Items nearestFirst, const View& view, const SurfaceShader& shader) {
  Items items(nearestFirst.rbegin(), nearestFirst.rend());
  // Markers on the floor come before the walls that fade in front of them, which would hide them.
  const auto isMarker = [](const Stage::Item* item) { return item->Look().unlit && item->bounds.Size().y < 0.2f; };
  std::ranges::stable_sort(items, {}, [&](const Stage::Item* item) {
    return std::tuple(item->Look().onTop, item->Look().order, !isMarker(item));
  });
  for (const Stage::Item* item : items) {
    const Material& look = item->Look();
    const State state = SeeThroughState(*item);
    if (!look.IsSolid()) {
      if (!look.unlit && !look.onTop) DrawDepths(*item, view);
      DrawRuns(*item, shader, state, false);
    }
    DrawRuns(*item, shader, state, true);
  }
}

}  // namespace

WorldPainter::WorldPainter(Purpose purpose) : purpose_(purpose), shadows_(purpose == Purpose::Portrait ? 512 : 1536) {}

void WorldPainter::Draw(const Stage& stage, const View& view, Quality quality) {
  const Frustum frustum(view.WorldToClip());
  const Vec3 focus = FocusOf(view);
  const Bounds region = ShadowRegion(stage, focus);
  const Items movers = Select(stage, [&](const Stage::Item& item) {
    return !IsStill(item) && item.CastsShadow() && frustum.Touches(WithShadow(item.bounds, stage.daylight.toSun));
  });

  const gl::DrawCount before = gl::DrawCount::Current();
  const long frame = Clock::FrameCount();
  UpdateStillShadows(stage, region, std::exchange(lastFrame_, frame) == frame - 1);
  shadows_.DrawMoving(quality == Quality::Full ? movers : Items());
  gl::DrawCount::Current() = before;

  Items visible = Select(stage, [&](const Stage::Item& item) { return frustum.Touches(item.bounds); });
  const Vec3 forward = view.Forward();
  std::ranges::stable_sort(visible, {},
                           [&](const Stage::Item* item) { return glm::dot(item->bounds.Center(), forward); });

  const SurfaceShader shader(view, LightOf(stage, focus, quality));
  DrawSolid(stage, visible, view, shader);
  if (purpose_ == Purpose::Level) DrawBackground(stage.daylight);
  DrawGroundShadows(movers, region, view, shader, quality);
  DrawSeeThrough(visible, view, shader);
  State().Apply();
}

void WorldPainter::Rehearse(const Stage& stage, const View& view, Quality quality) {
  const gl::Rehearsal rehearsal;
  SurfaceShader::Light light = LightOf(stage, FocusOf(view), quality);
  std::vector<SurfaceShader> shaders{{view, light}};
  if (light.closeUpDistance > 0) {  // What comes near is lit pixel by pixel.
    light.closeUpDistance = std::numeric_limits<float>::max();
    shaders.emplace_back(view, light);
  }
  for (const SurfaceShader& shader : shaders) {
    for (const Stage::Item& item : stage.items) {
      const Material& look = item.Look();
      for (Geometry::Run run : item.geometry->Runs()) {
        // A triangle has a way of drawing built: as it stands, unless it never can, and as it is drawn while it fades.
        run.indexCount = std::min<std::uint32_t>(run.indexCount, 3);
        const auto drawAs = [&](const State& state) {
          state.Apply();
          shader.Use(item, run.pattern);
          item.geometry->Draw(run);
        };
        if (look.IsSolidWhenOpaque()) drawAs(SolidState(item));
        drawAs(SeeThroughState(item));
        if (look.unlit || look.onTop) continue;
        DepthsState(item).Apply();
        SurfaceShader::UseForDepth(view.WorldToClip(), item.placement);
        item.geometry->Draw(run);
      }
    }
  }

  // Particles come and go: their sprites are drawn on a stand-in, as they may be, through walls or not.
  Geometry sprites;
  sprites.showsSprites = true;
  sprites.AddGrid(1, 1, [](float x, float y) { return Geometry::Point{{x, y, 0}, kWhite}; });
  for (const State::Depth depth : {State::Depth::Test, State::Depth::Ignore}) {
    State{.depth = depth, .depthBias = -2}.Apply();
    SurfaceShader::DrawFlat(sprites, view.WorldToClip());
  }
}

SurfaceShader::Light WorldPainter::LightOf(const Stage& stage, Vec3 focus, Quality quality) {
  SurfaceShader::Light light{&stage, &shadows_, &contact_, focus};
  if (quality == Quality::Full) {
    light.patternTaps = 2;
    light.closeUpTaps = purpose_ == Purpose::Display ? 16 : 4;
    light.closeUpDistance = purpose_ == Purpose::Level ? kCloseUp : std::numeric_limits<float>::max();
  }
  return light;
}

bool WorldPainter::IsBatched(const Stage::Item& item) const {
  return purpose_ == Purpose::Level && item.isStill && item.Look().IsPlain();
}

Bounds WorldPainter::ShadowRegion(const Stage& stage, Vec3 focus) {
  if (purpose_ != Purpose::Level) {
    const Bounds subject = stage.LitBounds();
    return Grown(subject.IsEmpty() ? Bounds{focus, focus} : subject, purpose_ == Purpose::Display ? 0.5f : 0.1f);
  }
  Bounds level;
  for (const Stage::Item& item : stage.items) {
    // Ground without shadows of its own may reach to the horizon.
    const bool isHorizon =
        item.bounds.Size().x > kWholeSpan && std::ranges::none_of(item.geometry->Runs(), &Geometry::Run::castsShadow);
    if (item.isStill && !isHorizon) level.Add(item.bounds);
  }
  const bool fitsWhole = std::max(level.Size().x, level.Size().z) <= kWholeSpan;
  if (!level.IsEmpty() && fitsWhole && Grown(level, kRegionSlack).Contains(focus)) return Grown(level, 0.5f);

  if (!regionCenter_ || glm::distance(*regionCenter_, focus) > kRegionSlack) {
    // Ahead of the focus on its way, so that it goes nearly twice as far before the shadows are drawn again.
    const Vec3 way = regionCenter_ ? Normalized(Flat(focus - *regionCenter_)) : Vec3(0);
    regionCenter_ = focus + way * (kRegionSlack * kRegionLead);
  }
  return Bounds::Around(*regionCenter_, {kRegionSpan, 8, kRegionSpan});
}

void WorldPainter::UpdateStillShadows(const Stage& stage, const Bounds& region, bool eachFrame) {
  const Items casters = Select(stage, [&](const Stage::Item& item) { return IsStill(item) && item.CastsShadow(); });
  std::size_t key = 0;
  HashInto(key, stage.daylight.toSun);
  for (const Stage::Item* item : casters) {
    HashInto(key, item->geometry->Revision());
    HashInto(key, item->placement);
  }
  std::size_t regionKey = 0;
  HashInto(regionKey, region);
  const bool sameThings = std::exchange(stillShadowsKey_, key) == key;
  const Items noneStanding;
  const Items& standing = purpose_ == Purpose::Portrait ? noneStanding : casters;  // A portrait has no floor.
  if (std::exchange(stillRegionKey_, regionKey) == regionKey && sameThings) {
    if (eachFrame) {
      contact_.Advance(standing);
    } else {
      contact_.Finish(standing);
    }
    return;
  }
  shadows_.DrawStill(casters, region, stage.daylight.toSun);
  // Where only the region moves along while it is drawn in every frame, the floor's contact map of the last region
  // still covers the camera's focus for the three frames that the new one takes.
  contact_.Draw(standing, region, purpose_ == Purpose::Level && sameThings && eachFrame);
}

void WorldPainter::DrawSolid(const Stage& stage, const Items& visible, const View& view, const SurfaceShader& shader) {
  Items batched;
  for (const Stage::Item* item : visible) {
    if (IsBatched(*item)) {
      batched.push_back(item);
    } else if (item->Look().IsSolid()) {
      DrawRuns(*item, shader, SolidState(*item), false);
    }
  }
  // Each part is handed on once asked for, to be shaded while this thread lists and sets up the next.
  gl::Flush();
  // It also covers what is not plain just now, so that a wall that has faded back costs no rebuild.
  if (purpose_ == Purpose::Level) batch_.Cover(Select(stage, [](const Stage::Item& item) { return item.isStill; }));
  State{State::Blend::Replace, State::Depth::TestAndWrite, State::Sides::Front}.Apply();
  batch_.Draw(batched, view, shader);
  gl::Flush();
}

void WorldPainter::DrawBackground(const Daylight& daylight) {
  if (daylight.backgroundTop == daylight.backgroundBottom) return;
  wash_.Clear();
  AddBackground(wash_, daylight.backgroundTop, daylight.backgroundBottom);
  State{State::Blend::Replace, State::Depth::Test}.Apply();
  SurfaceShader::DrawFlat(wash_, Mat4(1));
}

void WorldPainter::DrawGroundShadows(const Items& movers, const Bounds& region, const View& view,
                                     const SurfaceShader& shader, Quality quality) {
  State{.depth = State::Depth::Test}.Apply();
  wash_.Clear();
  if (purpose_ == Purpose::Display) {
    const Bounds ground = Bounds::Around(region.Center(), region.Size() + region.Size().y * 2);
    const float height = std::min(region.min.y + 0.5f, 0.0f) - 0.002f;
    wash_.AddGrid(1, 1, [&](int x, int z) {
      return Geometry::Point{{x ? ground.max.x : ground.min.x, height, z ? ground.max.z : ground.min.z}};
    });
    return shader.DrawShadowCatcher(wash_);
  }
  AddBlobShadows(wash_, movers, quality == Quality::Fast ? 0.46f : 0.26f);
  SurfaceShader::DrawFlat(wash_, view.WorldToClip());
}

}  // namespace engine
