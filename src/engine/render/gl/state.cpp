/*
 * Keeps one current State beside GL's own, turns it into GL calls, and steers rehearsals. Apply
 * sets everything it covers anew, so nothing carries over from the drawing before. Rehearsals nest
 * through a counter, which Apply reads to choose the scissor. A RehearsalSlice puts itself in a
 * pointer through which Draws numbers the rehearsed draws and picks those to let through, and its
 * end stores where the next slice resumes.
 */
#include "engine/render/gl/state.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/render/gl/api.h"

namespace engine::gl {
namespace {

State current;
int rehearsals = 0;
RehearsalSlice* slice = nullptr;
PerRun<long> resumeAt;  ///< The draws of the rehearsals that earlier slices have drawn.

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

State State::Current() { return current; }

void State::Apply() const {
  current = *this;

  Switch(GL_BLEND, blend == Blend::Over || blend == Blend::Greatest);
  glBlendEquation(blend == Blend::Greatest ? GL_MAX : GL_FUNC_ADD);
  // Source plus what shines through: 0.3 with an alpha of 0.5 over 0.8 gives 0.3 + 0.8 * 0.5 =
  // 0.7. GL_MAX ignores these factors.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const bool paints = blend != Blend::Keep;
  glColorMask(paints, paints, paints, paints);

  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
  Switch(GL_POLYGON_OFFSET_FILL, depthBias != 0);
  glPolygonOffset(depthBias, depthBias);

  Switch(GL_CULL_FACE, sides != Sides::Both);
  glFrontFace(GL_CW);  // Space is left-handed.
  // `sides` names what stays visible, so Back culls the front faces.
  glCullFace(sides == Sides::Back ? GL_FRONT : GL_BACK);

  // `current` keeps the caller's scissor meanwhile, so the Apply at the end of the last rehearsal
  // brings it back.
  const std::optional<PixelRect> cut = rehearsals > 0 ? PixelRect{0, 0, 1, 1} : scissor;
  Switch(GL_SCISSOR_TEST, cut.has_value());
  if (cut) glScissor(cut->x, cut->y, cut->width, cut->height);
}

Rehearsal::Rehearsal() : counted_(DrawCount::Current()) {
  ++rehearsals;
  current.Apply();
}

Rehearsal::~Rehearsal() {
  --rehearsals;
  current.Apply();
  DrawCount::Current() = counted_;
}

bool Rehearsal::Draws() {
  if (rehearsals == 0 || !slice) return true;
  // If the last slice left off at draw 40, draws 0 to 39 are skipped, 40 starts the clock, and
  // later ones pass until time is up. The first one refused, say 57, is where the next slice
  // resumes.
  const long draw = slice->asked_++;
  if (draw < *resumeAt) return false;
  const auto now = std::chrono::steady_clock::now();
  if (!slice->until_) {
    slice->until_ = now + slice->time_;  // Each slice draws at least one, however short it is.
    return true;
  }
  if (now < *slice->until_) return true;
  if (!slice->leftOffAt_) slice->leftOffAt_ = draw;
  return false;
}

bool Rehearsal::IsSpent() {
  return rehearsals > 0 && slice && slice->until_ && std::chrono::steady_clock::now() >= *slice->until_;
}

RehearsalSlice::RehearsalSlice(std::chrono::steady_clock::duration time) : time_(time) { slice = this; }

RehearsalSlice::~RehearsalSlice() {
  slice = nullptr;
  *resumeAt = leftOffAt_.value_or(0);
}

void RehearsalSlice::StartAnew() { *resumeAt = 0; }

void Clear(Color color) {
  // glClear obeys the masks and the scissor, so this opens the masks first. In a rehearsal it
  // clears one pixel.
  State{.depth = State::Depth::TestAndWrite}.Apply();
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  State().Apply();
}

void Flush() { glFlush(); }

void Finish() { glFinish(); }

bool IsSoftwareRasteriser() {
  // Needs a current GL context: without one the name may be null, which a string_view must not be
  // built from.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

}  // namespace engine::gl
