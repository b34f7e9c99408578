/*
 * Turns input events into Press, OnDrag and Release calls on controls. A finger has a Grip in
 * grips_ from its start to its end; Take presses a control for it and LetGo releases that control.
 * Dispatch first drops controls that can no longer be held, then handles the events in order, and
 * lastly lets the steering keys act on a joystick through a Grip of their own.
 */
#include "engine/ui/touches.h"

#include "engine/device/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/survey.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 24;

/// A finger that is down.
struct Grip {
  Vec2 start;
  Ref<Control> control;
  Ref<SceneObject> touched;  ///< Until a scroll view above it has taken the finger over.
  bool strayed = false;
};

Vec2 SteeringKeys() {
  const auto held = [](const char* arrow, const char* letter) {
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(letter);
  };
  return Normalized(Vec2(held("Right", "D") - held("Left", "A"), held("Up", "W") - held("Down", "S")));
}

Ref<ScrollView> ScrollViewAbove(Ref<SceneObject> object, const std::function<bool(ScrollView&)>& suits) {
  for (; object; object = object->Parent()) {
    const Ref<ScrollView> view = object->GetComponent<ScrollView>();
    // A view that does not suit is passed over, so a drag can reach one further out.
    if (view && view->IsUsable() && suits(*view)) return view;
  }
  return nullptr;
}

class Router {
 public:
  void Dispatch() {
    for (auto& [finger, grip] : grips_) {
      // Done before the events, so that a finger lifted in the same batch cannot click a control
      // that had become unusable.
      if (grip.control && !(grip.control->IsUsable() && grip.control->IsPressed())) LetGo(grip, false);
    }
    for (const InputEvent& event : Input::Events()) std::visit([this](const auto& e) { Handle(e); }, event);
    Steer();
  }

 private:
  void Handle(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) return Begin(event.finger, event.position);
    const auto found = grips_.find(event.finger);
    if (found == grips_.end()) return;
    Grip& grip = found->second;
    // An end counts as a move first: a finger that goes down at x 100 and lifts at 130 has strayed
    // by 30, past the threshold, even with no move between.
    if (event.phase != TouchPhase::Cancelled) Move(grip, event.position);
    if (event.phase == TouchPhase::Moved) return;
    // A finger that strayed clicks only if it lifts over the same control; a cancelled one never
    // does.
    LetGo(grip,
          event.phase == TouchPhase::Ended && (!grip.strayed || Survey().ControlAt(event.position) == grip.control));
    grips_.erase(found);
  }

  void Handle(const WheelEvent& event) {
    if (const Ref<ScrollView> view =
            ScrollViewAbove(TouchedAt(Survey(), event.position), [](ScrollView&) { return true; })) {
      view->TurnWheel(event.notches);
    }
  }

  void Handle(const KeyEvent& event) {
    if (const Ref<InputField> field = InputField::Focused(); field && event.down) field->PressKey(event.name);
  }

  void Handle(const TextEvent& event) {
    if (const Ref<InputField> field = InputField::Focused()) field->Type(event.text);
  }

  static Ref<SceneObject> TouchedAt(const Survey& survey, Vec2 point) {
    const ShownElement* blocker = survey.BlockerAt(point);
    return blocker && blocker->surroundings.interactable ? &blocker->element->Object() : nullptr;
  }

  void Begin(int finger, Vec2 point) {
    const Survey survey;
    Grip& grip = grips_[finger] = {point, nullptr, TouchedAt(survey, point)};
    const Ref<Control> control = survey.ControlAt(point);
    // Touching the focused field again keeps it focused; a touch elsewhere ends the editing before
    // the new control is pressed.
    if (const Ref<InputField> field = InputField::Focused(); field && field != control) field->EndEditing();
    Take(grip, control, point);
  }

  void Move(Grip& grip, Vec2 point) {
    const Vec2 travel = point - grip.start;
    grip.strayed |= glm::length(travel) > kDragThreshold;
    if (grip.strayed && grip.touched && !(grip.control && grip.control->KeepsDrag(travel))) {
      const auto follows = [&](ScrollView& view) { return view.KeepsDrag(travel); };
      if (const Ref<ScrollView> view = ScrollViewAbove(grip.touched, follows)) {
        // The old control is released without a click. The view takes the finger from its start,
        // so the OnDrag below covers the whole travel. Clearing `touched` lets this happen once;
        // if another finger holds the view, this one is left holding nothing.
        LetGo(grip, false);
        Take(grip, view, grip.start);
        grip.touched = nullptr;
      }
    }
    if (grip.control && grip.control->IsPressed()) Guarded(grip.control, [&] { grip.control->OnDrag(point); });
  }

  /// The keys are one more finger, which comes down on whichever joystick can be reached.
  void Steer() {
    const Vec2 direction = InputField::Focused() ? Vec2(0) : SteeringKeys();
    if (direction == Vec2(0)) return LetGo(keys_, false);
    // Take leaves the grip as it is when it refuses, so a stick that is no longer pressed has to
    // be cleared first.
    if (!keys_.control || !keys_.control->IsPressed()) {
      keys_.control = nullptr;
      if (const auto reach = Joystick::FindReachable()) Take(keys_, reach->joystick, reach->point);
    }
    if (const Ref<Joystick> stick = keys_.control.As<Joystick>()) {
      if (!stick->IsUsable()) return LetGo(keys_, false);
      Guarded(stick, [&] { stick->OnDrag(stick->TouchPointFor(direction)); });
    }
  }

  /// A control answers to one finger at a time.
  static void Take(Grip& grip, Ref<Control> control, Vec2 point) {
    if (!control || !control->IsUsable() || control->IsPressed()) return;
    grip.control = control;
    control->Press(point);
  }

  static void LetGo(Grip& grip, bool clicked) {
    // Emptied before Release, so the grip releases its control once even if that call leads back
    // here.
    if (const Ref<Control> control = std::exchange(grip.control, nullptr)) control->Release(clicked);
  }

  std::map<int, Grip> grips_;
  Grip keys_;
};

PerRun<Router> router;

}  // namespace

// True also over a blocker that is not interactable.
bool Touches::IsOverInterface(Vec2 screenPoint) { return Survey().BlockerAt(screenPoint) != nullptr; }

void Touches::Dispatch() { router->Dispatch(); }

}  // namespace engine
