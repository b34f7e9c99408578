/*
 * Gives the driver its commands for touching, typing and reading the screen. The handlers take
 * their words from the call, act through the finger functions or send input directly, and then run
 * frames so that the game receives it. The two that list buttons and texts only look, and no time
 * passes.
 */
#include "drive/commands.h"
#include "drive/fingers.h"
#include "engine/camera/camera.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/survey.h"
#include "engine/ui/visuals/label.h"

namespace drive {
namespace {

using namespace engine;

Vec2 PointAt(const Call& call, std::size_t index) { return {call.Number(index), call.Number(index + 1)}; }

void Tap(Call& call) {
  call.driver.App();
  // The optional number says how many matches to skip: "tap Buy 1" presses the second button that
  // calls Buy.
  if (!TryTap(call.driver, call.words[0], static_cast<int>(call.Number(1)))) {
    Fail("no button that calls {} can be tapped", fmt::join(call.words, " number "));
  }
}

void TapText(Call& call) {
  call.driver.App();
  for (const Tappable& tappable : Tappables()) {
    // Matches either the whole joined text or a single label, and the first match in tree order is
    // tapped.
    if (tappable.text == call.words[0] || std::ranges::count(tappable.labels, call.words[0])) {
      return TapAt(call.driver, tappable.point);
    }
  }
  Fail("no button that says '{}' can be tapped", call.words[0]);
}

void Stick(Call& call) {
  call.driver.App();
  const Vec2 direction = PointAt(call, 0);
  // Even 0 seconds push the stick for one frame.
  const long frames = std::max(1L, std::lround(call.Seconds(2) / Driver::kFrameSeconds));
  Thumb thumb;
  for (long frame = 0; frame < frames; ++frame) {
    // Only a stick missing at the start is a failure. If it goes away later, the time still runs
    // out, and Hold takes a stick again if one can be reached.
    if (!thumb.Hold(direction) && frame == 0) Fail("no joystick can be reached");
    call.driver.Frame();
  }
  // Lifted here and not left to the destructor, so that the frame below delivers it.
  thumb.LetGo();
  call.driver.Frame();
}

void Key(Call& call) {
  call.driver.App();
  // At least one frame lies between press and release, so the game sees the key down.
  const double seconds = std::max(call.Seconds(1), Driver::kFrameSeconds);
  Input::Send(KeyEvent{call.words[0], true});
  call.driver.Wait(seconds);
  Input::Send(KeyEvent{call.words[0], false});
  call.driver.Frame();
}

void Type(Call& call) {
  call.driver.App();
  // Words are joined by single spaces, so longer gaps survive only inside quotes.
  Input::Send(TextEvent{fmt::format("{}", fmt::join(call.words, " "))});
  call.driver.Frame();
}

void UntilButton(Call& call) {
  const std::string& operation = call.words[0];
  // Until itself fails if no app is running, so there is no check here.
  call.driver.Until([&] { return FindTappable(operation).has_value(); }, call.Seconds(1),
                    "a button that calls " + operation);
}

void Buttons(Call& call) {
  call.driver.App();
  Json& buttons = call.answer["buttons"] = Json::array();
  for (const Tappable& tappable : Tappables()) {
    Json operations = Json::array();
    // Leaves out the class: "Shop.Buy" becomes "Buy". A name without a dot stays whole, since npos
    // + 1 is 0.
    for (const std::string& name : tappable.operations) operations.push_back(name.substr(name.rfind('.') + 1));
    const glm::ivec2 center = glm::round(tappable.area.Center());
    const glm::ivec2 size = glm::round(tappable.area.Size());
    buttons.push_back({{"operations", operations},
                       {"text", tappable.text},
                       {"x", center.x},
                       {"y", center.y},
                       {"width", size.x},
                       {"height", size.y}});
  }
}

// A canvas in the world counts by its position alone, which must be in front of the camera and
// within the screen. Without a camera the point stays 0 and fails the z test.
bool IsInView(const Canvas& canvas) {
  if (canvas.space == Canvas::Space::Screen) return true;
  const Ref<Camera> camera = Camera::Main();
  const Vec3 point = camera ? camera->WorldToScreen(canvas.Object().Position()) : Vec3(0);
  return point.z > 0 && Area{{}, Screen::Size()}.Contains(point);
}

void Texts(Call& call) {
  call.driver.App();
  Json& texts = call.answer["texts"] = Json::array();
  for (const Ref<Canvas>& canvas : Canvas::Roots()) {
    if (!IsInView(*canvas)) continue;
    const Survey survey(*canvas);
    for (const ShownElement& shown : survey.InTreeOrder()) {
      const Ref<Label> label = shown.element.As<Label>();
      // Passes over labels that are empty, fully transparent or have no visible area.
      if (label && !label->text.empty() && label->Alpha() > 0 && !shown.VisibleArea().IsEmpty())
        texts.push_back(label->PlainText());
    }
  }
}

// Registered before main begins. The words in lower case that lead a usage are its name, and the
// handlers count their words from after it.
const Commands commands{
    {"tap OPERATION [N]", Tap},
    {"tap-text TEXT", TapText},
    {"touch X Y", [](Call& call) { TapAt(call.driver, PointAt(call, 0)); }},
    {"drag X1 Y1 X2 Y2 SECONDS",
     [](Call& call) { Drag(call.driver, PointAt(call, 0), PointAt(call, 2), call.Seconds(4)); }},
    {"stick X Y SECONDS", Stick},
    {"key NAME SECONDS", Key},
    {"type TEXT...", Type},
    {"until button OPERATION [SECONDS]", UntilButton},
    {"buttons", Buttons},
    {"texts", Texts},
};

}  // namespace
}  // namespace drive
