/*
 * Builds small interfaces from YAML, sends them touches, wheel turns, keys and text, and checks
 * the resulting rectangles, callbacks and pixels. Show comes first in a test, because it sets the
 * canvas in which The and Note look things up. Send runs frames after its event, so the check that
 * follows sees the outcome. Callbacks append to one shared string, which TakeNotes reads and
 * empties, so a check covers what happened since the last one. The picture tests also take
 * screenshots and compare counts of paintings and triangles.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/gl/vertex_array.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/drawing.h"
#include "engine/ui/touches.h"
#include "engine/ui/viewport_watcher.h"
#include "engine/ui/visuals/panel_particles.h"
#include "support/picture_fixture.h"

namespace support {
namespace {

using namespace engine;

// The centre of a canvas 1080 wide and 1920 high, measured from the bottom left with y upwards.
const Vec2 kMiddle{540, 960};

// Templated on the fixture, so that plain tests and picture tests share the same helpers.
template <class Base>
struct OnCanvas : Base {
  /// `children` is a YAML map.
  void Show(const std::string& children) {
    canvas = this->Spawn("Canvas: 0\nchildren: " + children);
    this->Frames();
  }
  template <class T = Rect>
  T& The(std::string_view name) {
    // The result of Find is dereferenced unchecked, so the name must exist on the current canvas.
    return *canvas->Find(name)->template GetComponent<T>();
  }
  void Send(InputEvent event) {
    Input::Send(std::move(event));
    this->Frames();
  }
  // Ten moves, each followed by frames, let a control see a gradual drag; the tenth lands on `to`,
  // where the finger is then lifted.
  void Drag(Vec2 from, Vec2 to) {
    Send(TouchEvent{TouchPhase::Began, from});
    for (int step = 1; step <= 10; ++step) Send(TouchEvent{TouchPhase::Moved, Lerp(from, to, step / 10.f)});
    Send(TouchEvent{TouchPhase::Ended, to});
  }
  // The ten moves are sent here too, all at the same point, so a tap must survive moves that go
  // nowhere.
  void Tap(Vec2 point) { Drag(point, point); }
  void Note(OperationList& operations, const std::string& what) {
    operations.Add(canvas.Get(), [this, what] { notes += what; });
  }
  std::string TakeNotes() { return std::exchange(notes, ""); }

  Ref<SceneObject> canvas;
  std::string notes;
};

using Toolkit = OnCanvas<EngineTest>;
using ToolkitPictures = OnCanvas<PictureTest>;

TEST_F(Toolkit, RectanglesFollowTheirAnchorsAndLayouts) {
  Show(R"({Corner: {Rect: {anchor: TopRight, pivot: 1, at: [-10, -20], size: 100}},
           Bar: {Rect: {anchor: BottomEdge, pivot: [0.5, 0], margin: [40, 0], size: 200}},
           Row: {Rect: [600, 100], RowLayout: {spacing: 20}, children: {A: {Rect: 100}, Gone: {Rect: 100, active: false}, B: {Rect: 200}}},
           Grid: {Rect: [210, 210], GridLayout: {cell: 100, spacing: 10}, children: {C$i: {each: {i: 3}}}}})");
  // Row centres its active children: A, the gap and B take 100 + 20 + 200 = 320, so A starts at
  // 540 - 160 = 380 and Gone takes no room. The third grid cell is alone in its row and is centred
  // there, from 490 to 590.
  const std::tuple<const char*, Vec2, Vec2> cases[] = {
      {"Corner", {970, 1800}, {1070, 1900}}, {"Bar", {40, 0}, {1040, 200}},   {"A", {380, 910}, {480, 1010}},
      {"B", {500, 860}, {700, 1060}},        {"C1", {545, 965}, {645, 1065}}, {"C2", {490, 855}, {590, 955}}};
  for (const auto& [name, min, max] : cases) {
    EXPECT_EQ(The(name).ScreenArea().min, min) << name;
    EXPECT_EQ(The(name).ScreenArea().max, max) << name;
  }

  // The canvas keeps its width of 1080 and grows to 1080 * 1200 / 540 = 2400 high, so the corner,
  // 20 below the top, ends at 2380.
  Screen::SetWindowPixels({540, 1200});
  Frames();
  EXPECT_EQ(The("Corner").ScreenArea().max, Vec2(1070, 2380));
}

TEST_F(Toolkit, ATouchGoesToWhatLiesOnTopAndOnlyIfItIsLiftedThere) {
  Show(R"({Group: {CanvasGroup: , children: {Low: {Rect: 400, Button: }}}, High: {Rect: 100, Button: },
           Lid: {active: false, Picture: {blocksTouch: true}}, Veil: {Picture: }})");
  Note(The<Button>("Low").onClick, "low");
  Note(The<Button>("High").onClick, "high");
  // At (690, 1110) the point is inside Low, which reaches 200 from the middle, but outside High,
  // which reaches 50.
  const Vec2 rim = kMiddle + 150.f;
  const auto tapped = [&](Vec2 point) { return Tap(point), TakeNotes(); };

  // Veil comes last and so lies on top, but its picture does not ask to block touches, so they
  // pass through it.
  EXPECT_EQ(tapped(kMiddle), "high");
  EXPECT_EQ(tapped(rim), "low");
  // Pressed on Low but lifted elsewhere, which must not count as a click.
  Drag(rim, {0, 0});
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_FALSE(Touches::IsOverInterface({10, 10}));

  // The taps below must work with the game's time stopped.
  Clock::SetTimeScale(0);
  // A button that is not interactable still stops the touch: the tap in the middle gives nothing
  // rather than "low".
  The<Button>("High").interactable = false;
  EXPECT_EQ(tapped(kMiddle), "");
  EXPECT_EQ(tapped(rim), "low");
  canvas->Find("Lid")->SetActive(true);
  EXPECT_EQ(tapped(rim), "");
}

TEST_F(Toolkit, AScrollViewTakesADragFromItsButtonsCoastsAndStopsAtItsEnd) {
  Show(
      R"({List: {from: Widgets/ScrollColumn, Rect: 600, children: {Content/B$i: {each: {i: 8}, Rect: 300, Button: , ViewportWatcher: }}}})");
  Note(The<Button>("B0").onClick, "first");
  Note(The<Button>("B1").onClick, "second");
  Note(The<ViewportWatcher>("B7").onEnter, "last");

  Tap(kMiddle - Vec2(0, 330));  // On the second button, but outside the mask.
  // The drag begins on the first button, yet its click must not fire once the list has taken the
  // touch over.
  Drag(kMiddle + Vec2(0, 100), kMiddle + Vec2(0, 280));
  EXPECT_EQ(TakeNotes(), "");
  // The position runs down towards 0 at the end of the list, so coasting on after the release
  // makes it smaller.
  const float atRelease = The<ScrollView>("List").NormalizedPosition().y;
  Pass(1);
  EXPECT_LT(The<ScrollView>("List").NormalizedPosition().y, atRelease - 0.02f);

  Send(WheelEvent{kMiddle, {0, -100}});
  Pass(3);
  EXPECT_NEAR(The<ScrollView>("List").NormalizedPosition().y, 0, 0.001f);
  // The last button enters the view once, and coming to rest at the end must not report it again.
  EXPECT_EQ(TakeNotes(), "last");
}

TEST_F(Toolkit, ControlsReportWhatThePlayerSets) {
  Show(
      R"({Slider: {from: Widgets/Slider, Rect: {at: [0, 800], size: [600, 60]}, Slider: {maxValue: 4, wholeNumbers: true}},
           Toggle: {from: Widgets/Toggle, Rect: {at: [0, 600]}},
           Field: {from: Widgets/InputField, Rect: {at: [0, 400]}, InputField: {characterLimit: 3}},
           Choice: {from: Widgets/Dropdown, Dropdown: {options: [{text: One}, {text: Two}]}}})");
  // The slider spans x from 240 to 840, so 680 gives (680 - 240) / 600 * 4 = 2.93, rounded to 3.
  // The drag ends 60 below its centre, outside its height of 60, and must keep hold all the same.
  Drag({300, 1760}, {680, 1700});
  EXPECT_EQ(The<Slider>("Slider").Value(), 3);
  Tap({540, 1560});
  EXPECT_TRUE(The<Toggle>("Toggle").IsOn());

  Note(The<InputField>("Field").onEndEdit, "done");
  Tap({540, 1360});
  Send(TextEvent{"Zoëlla"});
  // The limit counts characters, not bytes: ë takes two bytes in UTF-8 but uses up one of the
  // three places, and Backspace removes it whole.
  EXPECT_EQ(The<InputField>("Field").Text(), "Zoë");
  Send(KeyEvent{"Backspace", true});
  EXPECT_EQ(The<InputField>("Field").Text(), "Zo");

  // One tap does two things: it ends the editing of the field and opens the dropdown in the
  // middle.
  Tap(kMiddle);
  EXPECT_EQ(TakeNotes(), "done");
  Pass(0.5);
  // The position is looked up after the wait, when the opened list has had half a second to
  // settle.
  Tap(Rect::Of(*canvas->Find("Items")->Child(1)).ScreenPosition());
  EXPECT_EQ(The<Dropdown>("Choice").Value(), 1);
  EXPECT_FALSE(canvas->Find("List")->IsActive());
}

TEST_F(Toolkit, TheKeysWorkTheJoystickAndHidingItLetsGo) {
  Show("{Stick: {from: Widgets/Joystick}}");
  Joystick& stick = The<Joystick>("Stick");
  stick.Pressed.Add([&] { notes += "pressed "; });
  stick.Released.Add([&] { notes += "released"; });

  Send(KeyEvent{"W", true});
  Send(KeyEvent{"Right", true});
  // Up and right together are brought back to length 1, so each axis reads 1 / √2 = 0.707.
  EXPECT_THAT(Vec3(stick.Direction(), 0), IsNear({0.707f, 0.707f, 0}));
  // No key is released here, so hiding the stick alone must reset its direction and report the
  // release. The second key must not have reported another press.
  stick.Object().SetActive(false);
  Frames();
  EXPECT_EQ(stick.Direction(), Vec2(0));
  EXPECT_EQ(TakeNotes(), "pressed released");
}

TEST_F(Toolkit, ParticlesReportEachArrivalAndThenTheirEnd) {
  Show(
      "{Purse: {Rect: {anchor: Top, size: 10}}, Coins: {from: Widgets/Flight, with: {count: 3}, PanelParticles: "
      "{attractor: Purse}}}");
  Note(The<PanelParticles>("Coins").onArrival, "+");
  Note(The<PanelParticles>("Coins").onFinished, ".");
  // With the time scale at 0 the coins must still fly; three arrivals come before the one end.
  Clock::SetTimeScale(0);
  Pass(3);
  EXPECT_EQ(TakeNotes(), "+++.");
}

TEST_F(ToolkitPictures, OrderFillMaskAndAlphaShowInThePixelsAndAMissingGlyphDoesNoHarm) {
  // Top is listed first but its canvas order of 5 puts it above Back. Words holds a rare glyph and
  // an unclosed tag, which the drawing has to get through.
  Show(R"({Top: {Canvas: 5, Rect: 200, Picture: {color: 0000FF}},
           Back: {Picture: {color: 000000}},
           Bar: {Rect: [1080, 300], Picture: {color: FF0000, fill: Right, fillAmount: 0.75}},
           Hole: {Rect: {at: [0, 600], size: 200}, Mask: , CanvasGroup: {alpha: 0.5}, children: {Big: {Rect: 600, Picture: {color: 00FF00}}}},
           Words: {Rect: {anchor: BottomEdge, size: 200}, Label: "a 𒀀 <b"}})");
  const Image picture = Graphics::Screenshot();
  // The bar is filled up to 0.75 * 1080 = 810, so 750 is red and 870 shows the black behind. Half
  // of green over black gives 0x008000, and the point at (750, 1560) lies within Big but outside
  // the mask, which ends at 640.
  const std::pair<Vec2, std::uint32_t> cases[] = {
      {kMiddle, 0x0000FF}, {{750, 960}, 0xFF0000}, {{870, 960}, 0}, {{540, 1560}, 0x008000}, {{750, 1560}, 0}};
  for (const auto& [point, color] : cases)
    EXPECT_THAT(ColorOnScreen(picture, point), IsColor(color)) << point.x << " " << point.y;
}

TEST_F(ToolkitPictures, PicturesPaintedAheadWhileHiddenShowLaterWithoutPainting) {
  Show(R"({Panel: {active: false, scale: 1.5, children: {
      Icon: {Rect: {at: [-200, 0], size: 240}, Picture: Icons/Hand},
      Grey: {Rect: {at: [200, 0], size: 240}, Picture: {sprite: Icons/Hand, grey: true}},
      Late: {active: false, Rect: {at: [0, 400], size: 300}, Picture: Icons/Goal}}}})");
  const int before = Painter::SpritesPainted();
  // Late is inactive even within the hidden panel, and must be painted ahead as well.
  PaintAhead(*canvas->Find("Panel"));
  Image hidden = Graphics::Screenshot();
  for (int drawing = 0; drawing < 4; ++drawing) hidden = Graphics::Screenshot();  // It may take several.
  const int ahead = Painter::SpritesPainted();
  // The plain hand, the grey hand and the goal each need a painting of their own.
  EXPECT_GE(ahead, before + 3);

  canvas->Find("Panel")->SetActive(true);
  canvas->Find("Panel/Late")->SetActive(true);
  Frames();
  const Image shown = Graphics::Screenshot();
  EXPECT_EQ(Painter::SpritesPainted(), ahead);
  // The panel's scale of 1.5 moves the offsets: 540 - 200 * 1.5 = 240, 840 on the other side, and
  // 960 + 400 * 1.5 = 1560 for Late.
  for (const Vec2& point : {Vec2(240, 960), Vec2(840, 960), Vec2(540, 1560)})
    EXPECT_NE(ColorOnScreen(shown, point), ColorOnScreen(hidden, point)) << point.x << " " << point.y;
}

TEST_F(ToolkitPictures, OnlyAnOpaqueCoverOverTheWholeScreenHidesWhatIsBeneathWhichItPaintsMeanwhile) {
  // One cover to try, with `hides` telling whether what lies beneath may be left undrawn.
  struct Case {
    const char* cover;
    std::optional<Vec2> seen;  // Where what is beneath shows through a cover that does not hide it.
    bool hides;
  };
  // Hiding takes the `covers` flag, full opacity, a full fill and an upright rectangle over the
  // whole screen. At 1080 by 1500 the cover ends at y = 1710, so 1850 shows through, while scale 2
  // makes it large enough. The turned cover also fills the screen, but does not count as hiding.
  const Case cases[] = {{"Picture: {color: 0000FF, covers: true}", std::nullopt, true},
                        {"Picture: {color: 0000FF}", std::nullopt, false},
                        {"Picture: {color: 0000FF 50%, covers: true}", kMiddle, false},
                        {"Picture: {color: 0000FF, fillAmount: 0.5, covers: true}", Vec2(900, 960), false},
                        {"Rect: [1080, 1500], Picture: {color: 0000FF, covers: true}", Vec2(540, 1850), false},
                        {"Rect: [1080, 1500], scale: 2, Picture: {color: 0000FF, covers: true}", std::nullopt, true},
                        {"scale: 2, rotate: [0, 0, 10], Picture: {color: 0000FF, covers: true}", std::nullopt, false},
                        {"CanvasGroup: {alpha: 0.9}, Picture: {color: 0000FF, covers: true}", kMiddle, false}};
  for (const Case& tried : cases) {
    Show(std::string(R"({Back: {Picture: {color: FF0000}}, Icon: {Rect: {at: [0, 0], size: 400}, Picture: Icons/Goal},
                         Words: {Rect: {at: [0, -500], size: [600, 200]}, Label: "Hi 🧁"},
                         Cover: {Canvas: 5, )") +
         tried.cover + "}}");
    const int before = Painter::SpritesPainted();
    // Reset just before the screenshot, so that the count belongs to this one drawing.
    gl::DrawCount::Current() = {};
    const Image covered = Graphics::Screenshot();
    const long triangles = gl::DrawCount::Current().triangles;
    EXPECT_GT(Painter::SpritesPainted(), before) << tried.cover << ": painted, drawn or not";
    if (tried.hides) {
      EXPECT_THAT(ColorOnScreen(covered, kMiddle), IsColor(0x0000FF)) << tried.cover;
      // Two triangles are the cover's own rectangle, so nothing beneath it was drawn.
      EXPECT_LE(triangles, 2) << tried.cover;
    } else {
      if (tried.seen) {
        EXPECT_THAT(ColorOnScreen(covered, *tried.seen), testing::Not(IsColor(0x0000FF))) << tried.cover;
      }
      EXPECT_GT(triangles, 2) << tried.cover;
    }

    // Painting beneath a cover has a time budget a drawing; a busy machine may need a few drawings for it.
    for (int drawing = 0; drawing < 4; ++drawing) Graphics::DrawFrame();
    canvas->Find("Cover")->SetActive(false);
    Frames();
    // Read before the screenshot that reveals the pictures, so painting them only then would raise
    // the count.
    const int painted = Painter::SpritesPainted();
    EXPECT_THAT(ColorOnScreen(Graphics::Screenshot(), kMiddle), testing::Not(IsColor(0x0000FF))) << tried.cover;
    EXPECT_EQ(Painter::SpritesPainted(), painted) << tried.cover << ": shown without painting";
    // The next case builds its own canvas, and this one would otherwise still be on screen with
    // it.
    canvas->Destroy();
    Frames();
  }
}

TEST_F(ToolkitPictures, APoppingPanelPaintsEachPictureOnceAtItsSizeAtRest) {
  const std::string panel = R"(active: false, scale: 3, Rect: [300, 500], children: {
      Back: {Picture: Theme/Card}, Icon: {Rect: {at: [0, 60], size: 200}, Picture: Icons/Hand},
      Words: {Rect: {at: [0, -170], size: [280, 100]}, Label: Hello}})";
  Show("{Popping: {PopIn: {scale: 0.3, seconds: 0.5}, " + panel + "}, Still: {" + panel + "}}");
  const int before = Painter::SpritesPainted();
  canvas->Find("Popping")->SetActive(true);
  // A screenshot at every step gives the panel a chance to be painted at each passing scale, which
  // the count below rules out.
  for (int frame = 0; frame < 40; ++frame) {
    Frames();
    Graphics::Screenshot();
  }
  const Image popped = Graphics::Screenshot();
  // The card and the hand make two; the label does not add to this count.
  EXPECT_EQ(Painter::SpritesPainted(), before + 2);

  canvas->Find("Popping")->SetActive(false);
  canvas->Find("Still")->SetActive(true);
  Frames();
  // Still has the same content without the pop, so equal images prove that the animation ends
  // exactly at the resting look. The count stays put because the paintings are shared.
  EXPECT_TRUE(Graphics::Screenshot().EncodePng() == popped.EncodePng()) << "it looks otherwise at rest";
  EXPECT_EQ(Painter::SpritesPainted(), before + 2);
}

}  // namespace
}  // namespace support
