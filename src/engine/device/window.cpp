/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into touch, wheel, key
 * and text events. The constructor sets hints, starts video, then makes the window and its
 * context, in that order; Handles undoes this even if a step throws. Poll updates the size in
 * Screen before it sends input, because positions are converted through Screen.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/device/input.h"
#include "engine/device/screen.h"

#ifdef __SANITIZE_ADDRESS__
static bool hasOpenedWindow = false;

// GL drivers leak a little and are unloaded before the check, which leaves nothing to suppress them by.
extern "C" int __lsan_is_turned_off() { return hasOpenedWindow; }
#endif

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

[[noreturn]] void Fail(std::string_view what) {
  // The message is built before the exception unwinds, while SDL_GetError still tells of the
  // failed call.
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// `fraction` runs from 0 to 1 across and down the window.
Vec2 ToScreen(Vec2 fraction) { return Screen::FromWindow(fraction * Vec2(Screen::WindowPixels())); }

Vec2 MouseToScreen(SDL_Window* window, int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // The mouse is reported in window units, which on a high-DPI display can be fewer than the
  // pixels. Dividing by the window's own size gives a fraction: 270 of 540 is 0.5, whatever the
  // pixel count.
  return ToScreen(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

void SendFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  // Finger ids are shifted by 1, so that finger 0 is not taken for the mouse, which has 0.
  Input::Send(TouchEvent{phase, ToScreen({event.x, event.y}), kMouseFinger + 1 + static_cast<int>(event.fingerId)});
}

void SendInput(SDL_Window* window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Send(TouchEvent{event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                    MouseToScreen(window, event.button.x, event.button.y), kMouseFinger});
    case SDL_MOUSEMOTION:
      return Input::Send(
          TouchEvent{TouchPhase::Moved, MouseToScreen(window, event.motion.x, event.motion.y), kMouseFinger});
    case SDL_MOUSEWHEEL:
      return Input::Send(WheelEvent{MouseToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                                    {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return SendFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
      return SendFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
      return SendFinger(TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:  // By place rather than by letter, so that WASD is a cross on every layout.
      return Input::Send(KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
      return Input::Send(TextEvent{event.text.text});
  }
}

}  // namespace

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  ~Handles() {
    // The context goes before its window, and SDL_Quit comes last. Either handle may be null if
    // the constructor threw midway.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

Window::Window(const Options& options) : handles_(std::make_unique<Handles>()) {
#ifdef __SANITIZE_ADDRESS__
  hasOpenedWindow = true;
#endif
  // Otherwise a touch could arrive twice, as a finger and as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // With its handlers, SDL turns SIGINT and SIGTERM into SDL_QUIT, which Poll reports as closed;
  // offscreen they keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  // The override priority wins over a driver named in the environment.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // Finding no display, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("there is no display to open a window on");
  }

  // SDL reads these attributes when it creates the window and context, so they are set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  handles_->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                       options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
  // A window that failed leaves the context null too, so one test covers both.
  if (!handles_->context) Fail("OpenGL ES 3.0 is needed, and this machine does not offer it");
  if (!options.offscreen) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Window::Status Window::Poll() {
  Status status;
  // Pumping first lets a pending resize count in Pixels.
  SDL_PumpEvents();
  Screen::SetWindowPixels(Pixels());
  for (SDL_Event event; SDL_PollEvent(&event);) {
    status.closed |= event.type == SDL_QUIT;
    status.lostFocus |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    SendInput(handles_->window, event);
  }
  // A state rather than an event: it stays true on each poll while the window is minimised, unlike
  // the other two.
  status.minimised = SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_MINIMIZED;
  return status;
}

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

glm::ivec2 Window::Pixels() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(handles_->window, &pixels.x, &pixels.y);
  return pixels;
}

}  // namespace engine
