#pragma once

#include <chrono>
#include <optional>

#include "engine/base/math/color.h"
#include "engine/device/screen.h"
#include "engine/render/gl/vertex_array.h"

namespace engine::gl {

/// How triangles reach the target. Change it only through Apply. The defaults suit flat drawing.
struct State {
  enum class Blend {
    Replace,
    Over,      ///< For premultiplied colours; with an alpha of 0 they add up.
    Greatest,  ///< Each channel keeps the greater value.
    Keep,      ///< Leaves the colours alone.
  };
  enum class Depth { Ignore, Test, TestAndWrite };
  enum class Sides { Both, Front, Back };

  Blend blend = Blend::Over;
  Depth depth = Depth::Ignore;
  Sides sides = Sides::Both;
  float depthBias = 0;  ///< Pushes away, more on slopes; a negative one pulls nearer.
  std::optional<PixelRect> scissor;

  static State Current();
  void Apply() const;
};

/// While one lives, all that is drawn lands on one pixel in the corner of the target, and is left out of the
/// DrawCount. A software rasteriser builds shaders anew for each program and way of drawing, tens of milliseconds a
/// time: things drawn under one in the ways that they may come to be drawn later have that done at a moment of our
/// choosing, beneath a loading screen, rather than in play.
class Rehearsal {
 public:
  Rehearsal();
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;
  ~Rehearsal();

  /// Whether what is asked for now is drawn: always, but under a rehearsal in a RehearsalSlice that has left it out.
  static bool Draws();
  /// Whether it is under a rehearsal whose slice's time is up, so that what is made only for its draws, which are left
  /// out, may wait for the next slice.
  static bool IsSpent();

 private:
  DrawCount counted_;
};

/// While one lives, the draws of rehearsals go on from where those in the last one left off, until its time is up,
/// counted from the first that it draws, and leave the rest out. A long rehearsal is so cut into slices, a frame each,
/// which together draw all that it asks for as long as it asks for the same draws in the same order.
class RehearsalSlice {
 public:
  explicit RehearsalSlice(std::chrono::steady_clock::duration time);
  RehearsalSlice(const RehearsalSlice&) = delete;
  RehearsalSlice& operator=(const RehearsalSlice&) = delete;
  ~RehearsalSlice();

  /// Whether it left draws out, which the next slice draws.
  bool LeftOff() const { return leftOffAt_.has_value(); }

  /// Has the next slice begin at the first draw again.
  static void StartAnew();

 private:
  friend class Rehearsal;

  std::chrono::steady_clock::duration time_;
  std::optional<std::chrono::steady_clock::time_point> until_;
  long asked_ = 0;  ///< Rehearsed draws that were asked for while it lived.
  std::optional<long> leftOffAt_;
};

/// Clears the colours and depths of the target, and leaves the default state.
void Clear(Color color);

/// Hands what has been asked for so far to be drawn while the caller goes on: a software rasteriser shades it on its
/// own threads while this one prepares what comes next, instead of doing both in turn at the end of the frame.
void Flush();

/// Returns when all that has been asked for is drawn.
void Finish();

bool IsSoftwareRasteriser();

}  // namespace engine::gl
