#include "engine/ui/drawing.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/render/gl/state.h"
#include "engine/render/graphics.h"
#include "engine/ui/survey.h"
#include "engine/ui/visuals/picture.h"

namespace engine {
namespace {

/// Painting ahead is spread over drawings, so that none of them grows much longer by it: a frame of the loading screen
/// that took more than a frame may count would make the loading last longer than it says.
constexpr std::chrono::milliseconds kPaintingAheadPerDrawing(20);

using Moment = std::chrono::steady_clock::time_point;

/// A picture, and the sprite to paint as it would show it: its own unless another is given.
struct PaintingAhead {
  Ref<Picture> picture;
  Ref<Sprite> sprite;

  bool operator==(const PaintingAhead&) const = default;
};

PerRun<std::deque<PaintingAhead>> paintingAhead;

void PaintPicturesAhead(Painter& painter) {
  const auto start = std::chrono::steady_clock::now();
  // At least one picture a drawing, however long that one takes.
  for (bool first = true;
       !paintingAhead->empty() && (first || std::chrono::steady_clock::now() - start < kPaintingAheadPerDrawing);
       first = false) {
    const auto [picture, other] = paintingAhead->front();
    paintingAhead->pop_front();
    if (!picture || picture->camera) continue;
    const Ref<Sprite> sprite = other ? other : picture->sprite;
    if (!sprite) continue;
    Rect& rect = picture->GetRect();
    const Area area = rect.LaidOut().IsEmpty() ? rect.LocalArea() : rect.LaidOut();
    const Mat3 transform = Flattened(picture->Object().LocalToWorld());
    if (std::abs(glm::determinant(transform)) < 1e-6f) continue;
    painter.SetPlacement({.transform = transform, .grey = picture->grey});
    Guarded(picture, [&] { painter.PaintAhead(*sprite, area, picture->fit); });
  }
  painter.SetPlacement({});
}

void Draw(std::span<const ShownElement* const> shown, Painter& painter) {
  for (const ShownElement* element : shown) {
    painter.SetPlacement(element->surroundings);
    Guarded(element->element, [&] { element->element->Draw(painter, element->area); });
  }
}

/// Whether nothing beneath it can be seen: an opaque picture, wholly shown, square to the screen and over all of it.
bool HidesTheScreen(const ShownElement& shown) {
  const auto* picture = dynamic_cast<const Picture*>(shown.element.Get());
  if (!picture || !picture->covers || picture->camera || picture->color.a < 1 || picture->FillAmount() < 1 ||
      shown.surroundings.alpha < 1) {
    return false;
  }
  const Mat3& transform = shown.surroundings.transform;
  if (transform[0][1] != 0 || transform[1][0] != 0) return false;
  const Area visible = shown.VisibleArea();
  const Area screen{Vec2(0), Screen::Size()};
  return visible.Intersection(screen) == screen;
}

/// From the bottom, the first element that can be seen.
std::size_t FirstSeen(std::span<const ShownElement* const> bottomFirst) {
  for (std::size_t index = bottomFirst.size(); index-- > 0;) {
    if (HidesTheScreen(*bottomFirst[index])) return index;
  }
  return 0;
}

/// What a cover hides is painted while it is up, as it would be drawn, so that the frame in which it goes paints
/// nothing.
void PaintHiddenAhead(std::span<const ShownElement* const> hidden, Painter& painter, Moment until) {
  painter.SetPaintingOnly(true);
  for (const ShownElement* shown : hidden) {
    if (std::chrono::steady_clock::now() >= until) break;
    painter.SetPlacement(shown->surroundings);
    Guarded(shown->element, [&] { shown->element->Draw(painter, shown->area); });
  }
  painter.SetPaintingOnly(false);
  painter.SetPlacement({});
}

void DrawOnScreen(glm::ivec2 pixels) {
  const float density = pixels.x / Screen::kWidth;
  const Survey survey;
  Painter painter(density);
  painter.SetCanvas(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), density);
  if (Graphics::IsRehearsing()) painter.Rehearse();
  const Moment start = std::chrono::steady_clock::now();
  PaintPicturesAhead(painter);
  const std::vector<const ShownElement*> shown = survey.BottomFirst();
  const std::span<const ShownElement* const> all(shown);
  const std::size_t firstSeen = FirstSeen(all);
  PaintHiddenAhead(all.first(firstSeen), painter, start + kPaintingAheadPerDrawing);
  Draw(all.subspan(firstSeen), painter);
}

std::vector<Ref<Canvas>> InViewFarthestFirst(const View& view) {
  std::vector<Ref<Canvas>> canvases = Canvas::Roots();
  const Frustum frustum(view.WorldToClip());
  std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
    const Area area = canvas->GetRect().LaidOut();
    const Bounds reach = Bounds::Around({area.Center(), 0}, {area.Size() * 2.0f, 0});
    return canvas->space != Canvas::Space::World || !view.layers.Contains(canvas->Object().layer) ||
           !frustum.Touches(reach.Transformed(canvas->ToWorld(view)));
  });
  std::ranges::stable_sort(canvases, {}, [&](const Ref<Canvas>& canvas) {
    return std::pair(canvas->sortOrder, -glm::dot(canvas->Object().Position(), view.Forward()));
  });
  return canvases;
}

void DrawInWorld(const View& view) {
  const std::vector<Ref<Canvas>> canvases = InViewFarthestFirst(view);
  const gl::State before = gl::State::Current();
  for (const bool throughWalls : {false, true}) {
    gl::State{.depth = throughWalls ? gl::State::Depth::Ignore : gl::State::Depth::Test, .depthBias = -2}.Apply();
    Painter painter(Screen::Viewport().width / Screen::kWidth);
    if (Graphics::IsRehearsing()) painter.Rehearse();
    for (const Ref<Canvas>& canvas : canvases) {
      if (canvas->throughWalls != throughWalls) continue;
      const Mat4 toWorld = canvas->ToWorld(view);
      const Mat4 toClip = view.WorldToClip() * toWorld;
      const float pixelsPerMetre =
          Screen::Viewport().height / 2.0f * view.projection[1][1] / std::max(toClip[3].w, 0.1f);
      painter.SetCanvas(toClip, pixelsPerMetre * glm::length(Vec3(toWorld[0])));
      const Survey survey(*canvas);
      Draw(survey.BottomFirst(), painter);
    }
  }
  before.Apply();
}

}  // namespace

void PaintAhead(SceneObject& root) {
  for (const Ref<Picture>& picture : root.GetComponentsInChildren<Picture>(Include::Hidden)) {
    PaintAhead(*picture, nullptr);
  }
}

void PaintAhead(Picture& shownBy, Ref<Sprite> sprite) {
  // Where nothing is drawn nothing is painted, and the list would grow with every level: it keeps no picture that has
  // gone, and none twice.
  std::erase_if(*paintingAhead, [](const PaintingAhead& queued) { return !queued.picture; });
  const PaintingAhead ahead{&shownBy, sprite};
  if (std::ranges::find(*paintingAhead, ahead) == paintingAhead->end()) paintingAhead->push_back(ahead);
}

bool IsPaintingAhead() { return paintingAhead.Exists() && !paintingAhead->empty(); }

void DrawCanvasesFromNowOn() {
  Graphics::DrawingWorld.Add(DrawInWorld);
  Graphics::DrawingOverlay.Add(DrawOnScreen);
}

}  // namespace engine
