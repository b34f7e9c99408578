#pragma once

#include <functional>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/lifetime/ref.h"
#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/base/math/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time; tweens.h has the ways to make one. It plays by itself, reads its start
/// value when it begins, survives hiding, and dies silently with its target. On a dead one every call does nothing.
///
///     tween::Scale(coin, 1.5f, 0.3f).WithEase(Ease::OutBack).Loops(2, LoopType::Yoyo).OnComplete([this] { Pay(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  /// Every kind of value travels as four numbers.
  using Getter = std::function<Vec4()>;
  using Setter = std::function<void(Vec4 start, Vec4 end, float progress)>;

  Tween() = default;
  Tween(Ref<const Tracked> target, Getter get, Setter set, Vec4 end, float seconds);

  /// The ease is OutQuad unless it is changed; a sequence's is Linear.
  Tween WithEase(Ease ease) const;
  Tween WithEase(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween InRealTime() const;

  /// Starts from this value, which is shown at once, instead of the target's own.
  Tween From(float start) const { return From(Vec4(start)); }
  Tween From(Vec2 start) const { return From(Vec4(start, 0, 0)); }
  Tween From(Vec3 start) const { return From(Vec4(start, 0)); }
  Tween From(Color start) const { return From(start.Rgba()); }
  Tween From(Vec4 start) const;

  /// Keeps it alive after its end, to be rewound or restarted.
  Tween KeepAlive() const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsAlive() const;
  bool IsPlaying() const;

  /// With its delay and loops.
  float Duration() const;

  void Play() const;
  void Pause() const;

  /// Goes back to its start value and pauses.
  void Rewind() const;
  void Restart() const;

  /// Jumps to the end, with every callback on the way. One that loops for ever plays on.
  void Complete() const;

  /// Stops it where it is, without callbacks.
  void Kill() const;

  /// For every tween of that target.
  static void KillAll(Ref<const Tracked> target);
  static void CompleteAll(Ref<const Tracked> target);
  static void RewindAll(Ref<const Tracked> target);

 protected:
  explicit Tween(Ref<const Tracked> target);

  template <class Change>
  Tween Changed(Change change) const;

 private:
  friend class Sequence;

  std::weak_ptr<TweenState> state_;
};

/// Tweens one after another and side by side. Set a tween's delay and loops before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// It dies with `owner`.
  explicit Sequence(Ref<const Tracked> owner) : Tween(owner) {}

  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;

  /// Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(double at, const Tween& tween) const;

  /// Everything that is there already starts later.
  Sequence Prepend(const Tween& tween) const;
  Sequence PrependInterval(float seconds) const;
  Sequence PrependCallback(std::function<void()> callback) const;

 private:
  Tween Callback(std::function<void()> callback) const;
};

}  // namespace engine
