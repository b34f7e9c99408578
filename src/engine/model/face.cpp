/*
 * Shows one child per mood and closes the eyelids in short blinks. Show does the switching and
 * runs after reading, on enabling, on SetMood and on each late frame, so a mood written straight
 * to the field appears by the next frame.
 */
#include "engine/model/face.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/math/random.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.12f;
constexpr float kShortestStare = 1.5f;
constexpr float kLongestStare = 4.5f;

const Registered<Face> registered;

}  // namespace

void Face::Describe(Schema<Face>& schema) {
  schema.Fields<&Face::mood, &Face::unblinking>();
  schema.RequiredFields<&Face::eyelids>();
  schema.Operations<&Face::SetMood>();
  schema.AfterRead<&Face::Prepare>();
}

void Face::Prepare(const Node& node) {
  for (const Mood each : EnumValues<Mood>()) {
    // Show uses these children without a null check.
    if (!Object().Find(EnumName(each))) node.Fail("a face needs a child '{}'", each);
  }
  Show();  // Portraits are taken of objects that never wake.
}

void Face::SetMood(Mood next) {
  mood = next;
  Show();
}

void Face::OnLateFrame(float dt) {
  untilEyesOpen_ -= dt;
  // Only the last 0.12 seconds of a stretch are shut: one of 2 seconds is open for 1.88.
  if (untilEyesOpen_ <= 0) untilEyesOpen_ = Random::Effects().Range(kShortestStare, kLongestStare);
  Show();
}

void Face::Show() {
  // At time scale 0 a blink would last for good.
  const bool blinking = untilEyesOpen_ > 0 && untilEyesOpen_ < kBlinkSeconds && Clock::TimeScale() > 0;
  eyelids->SetActive(blinking && !std::ranges::count(unblinking, mood));
  // `shown_` is empty at first, so the first call sets every child.
  if (shown_ == mood) return;
  shown_ = mood;
  for (const Mood each : EnumValues<Mood>()) Object().Find(EnumName(each))->SetActive(each == mood);
}

}  // namespace engine
