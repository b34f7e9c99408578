#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// The points of a frame at which the engine's systems run, in order.
enum class Phase {
  Input,       ///< Before posted work and pending starts.
  Simulation,  ///< In every physics step, after the components' OnStep.
  Contacts,    ///< In every physics step, last.
  AfterSteps,  ///< Once a frame, before the components' OnFrame, routines and delayed calls.
  Tweens,
  Timelines,
  Animators,
  Agents,
  Ragdolls,  ///< The last word on poses, before the components' OnLateFrame.
  Cameras,
  Layout,
  Effects,
  Sound,
  Drawing,  ///< Before end-of-frame routines and destruction.
};

class FrameLoop {
 public:
  /// Runs one frame that took `realSeconds`.
  static void RunFrame(double realSeconds);

  /// For the rest of the run, calls `system` at that phase with the game time of the frame or step.
  static void On(Phase phase, std::function<void(float dt)> system);

  /// Queues work for the very end of the frame.
  static void AtDestruction(std::function<void()> work);
  static void RunDestruction();

  /// Counts a type that is no component, but behaves like one, among the types below.
  static void NoteEnabled(const std::type_info& type);

  /// The names of the component types that have been enabled in this run, sorted.
  static std::vector<std::string> TypesEverEnabled();

 private:
  friend class Component;
  class Roster;

  static void Enlist(Component& component);
};

}  // namespace engine
