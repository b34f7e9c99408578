/*
 * Pins down the rules the rest of the engine builds on: axes and angles, easing, names of
 * enumerators, parsed nodes, references and events, and what belongs to a single run. The plain
 * tests check pure functions and values. Those on Base need a running engine, since they relaunch
 * it, step its frames or read its log. Listener serves the lifetime tests as an owner that can be
 * destroyed while others still refer to it.
 */
#include <thread>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/main_thread.h"
#include "engine/base/math/ease.h"
#include "engine/base/math/random.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;
using support::IsNear;
using Base = support::EngineTest;

TEST(Space, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
  // A positive yaw turns forward towards right: the sine of 30 degrees gives x = 0.5.
  EXPECT_THAT(FromYaw(30) * kForward, IsNear({0.5f, 0, 0.866f}));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));  // Up, then forward, then right.
  EXPECT_THAT(LookRotation({1, 0, 0}) * kRight, IsNear(-kForward));
  // Straight down is parallel to the up axis, so the usual cross product with up gives nothing to
  // build a rotation from.
  EXPECT_THAT(LookRotation(-kUp) * kForward, IsNear(-kUp));
}

TEST(Space, EulerAnglesReadBackFrom0To360) {
  // -30 reads back as 330, and 360 as 0. At a pitch of 90 yaw and roll turn about the same axis,
  // so the whole 40 has to come back as yaw.
  const std::pair<Vec3, Vec3> cases[] = {{{-30, -90, -10}, {330, 270, 350}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{20, 200, 0}, {20, 200, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [written, read] : cases) EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read, 0.01f));
}

TEST(Easing, EveryEaseRunsFrom0To1WithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  // OutBack passes its goal before settling, so callers cannot rely on results staying within 0 to
  // 1.
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(Curves, PassThroughTheirKeysAndNeverOvershoot) {
  // A steep rise followed by a nearly flat stretch is where a simple smooth curve would swing
  // above 11. Outside the keys the end values hold.
  const Curve curve({{0, 0}, {1, 10}, {5, 11}, {6, 11}});
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(-3), 0);
  for (float time = 1; time < 8; time += 0.1f) EXPECT_THAT(curve.Evaluate(time), AllOf(Ge(10), Le(11)));
}

// A negative value, a lower-case name and a gap, so that names cannot come from counting up from
// 0.
enum class Gadget { None = -1, Plunger, unicorn = 12 };

TEST(Names, ComeFromTheEnumerators) {
  EXPECT_THAT(EnumValues<Gadget>(), ElementsAre(Gadget::None, Gadget::Plunger, Gadget::unicorn));
  // A value without an enumerator prints as its number.
  EXPECT_EQ(fmt::format("{} {}", Gadget::unicorn, Gadget{5}), "unicorn 5");
  EXPECT_EQ(ParseEnum<Gadget>("None"), Gadget::None);
  EXPECT_EQ(ParseEnum<Gadget>("Unicorn"), std::nullopt);
}

TEST(Nodes, APieceOutlivesItsDocumentAndTellsWhereItWasWritten) {
  Node layers;
  Node oven;
  {
    const Node document = Node::Parse("cake:\n  layers: [jam,\n    cream]\n  oven:\n", "Bake.yaml");
    Node copy = document;
    const Node moved = std::move(copy);
    EXPECT_EQ(moved.Identity(), document.Identity());
    layers = document.At("cake").At("layers");
    oven = document.At("cake").At("oven");
    const Node& same = layers;
    // Assigning a node to itself through a reference must not release the data it is about to take
    // over.
    layers = same;
    EXPECT_EQ(document.At("cake").Entries()[1].where.Line(), 4);
  }
  ASSERT_THAT(layers.Items(), SizeIs(2));
  EXPECT_EQ(layers.Items()[0].Text(), "jam");
  // Both pieces are read after the document and its copies are gone, so they have to keep their
  // data alive.
  EXPECT_TRUE(oven.IsNull());
  const auto failsWith = [](const std::string& message) { return ThrowsMessage<DataError>(StrEq(message)); };
  EXPECT_THAT([&] { layers.Items()[1].Int(); }, failsWith("Bake.yaml:3: expected a whole number, found 'cream'"));
  // A key with nothing after it is a null node that still knows its line, so the error can point
  // to it.
  EXPECT_THAT([&] { oven.At("heat"); }, failsWith("Bake.yaml:4: 'heat' is missing"));
  // A node made in code has no place, so its message comes without a file and line.
  EXPECT_THAT([] { Node::Scalar("hot").Bool(); }, failsWith("expected true or false, found 'hot'"));

  // With and Without give back a changed node, which is what allows chaining; the entry added
  // takes its place from its value.
  const Node shelf = Node::Map({{"top", Node::Scalar("bun"), {}}}).With("middle", layers).Without("top");
  ASSERT_THAT(shelf.Entries(), SizeIs(1));
  EXPECT_EQ(shelf.At("middle").Identity(), layers.Identity());
  EXPECT_EQ(shelf.Entries()[0].where, layers.Where());
}

// Being Tracked lets a Ref or an Event notice when the listener is destroyed.
struct Listener : Tracked {
  std::string* heard;
  char name;

  Listener(std::string* heard, char name) : heard(heard), name(name) {}
  void Hear() { *heard += name; }
};

TEST_F(Base, ARefEmptiesForGoodAndThrowsWhenUsed) {
  auto first = std::make_unique<Listener>(nullptr, 'a');
  const Ref<Listener> ref = first.get();
  EXPECT_EQ(ref->name, 'a');
  first.reset();
  // Another object of the same type must not bring the emptied reference back to life.
  const Listener successor(nullptr, 'b');
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Hear(), EmptyRefError);
}

TEST_F(Base, ARaiseCallsTheHandlersThatWereThereWhenItBegan) {
  std::string heard;
  Listener a(&heard, 'a'), b(&heard, 'b'), c(&heard, 'c');
  Event<> event, inner;
  inner.Add([&] { heard += '!'; });
  event.Add(&a, &Listener::Hear);
  Subscription meddler = event.Add([&] {
    event.Remove(&b, &Listener::Hear);
    event.Add(&c, &Listener::Hear);
    inner.Raise();
  });
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Raise();
  // The handlers stood as a, meddler, b, a. Although the meddler removes b and adds c, this raise
  // still calls b and leaves c for the next one; the nested raise of another event does not
  // disturb it.
  EXPECT_EQ(std::exchange(heard, ""), "a!ba");

  meddler.Cancel();
  // Listener a was added twice and one removal takes away one of them, so the next raise gives a
  // and then c.
  event.Remove(&a, &Listener::Hear);
  event.Raise();
  EXPECT_EQ(heard, "ac");
}

TEST_F(Base, AHandlerThatThrowsOrHasLostItsOwnerDoesNotStopTheRest) {
  std::string heard;
  Listener survivor(&heard, 's');
  auto doomed = std::make_unique<Listener>(&heard, 'd');
  Event<> event;
  event.Add(&survivor, [&] {
    // The second handler's owner dies during the raise, so it must be skipped without being
    // touched. The exception is caught and logged under the owner's type, and the last handler
    // still runs.
    doomed.reset();
    throw std::runtime_error("oops");
  });
  event.Add(doomed.get(), &Listener::Hear);
  event.Add(&survivor, &Listener::Hear);
  event.Raise();
  EXPECT_EQ(heard, "s");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Listener: oops"));
}

TEST_F(Base, StaticsLiveForOneRun) {
  static PerRun<int> lives{3};
  static RunEvent<int> scored;
  --*lives;
  scored.Add([](int) { FAIL(); });
  MainThread::Post([] { FAIL(); });
  Clock::SetTimeScale(0);
  SceneObject::Create("Manager")->KeepAcrossLoads();
  // Everything set up above belongs to the old run: the changed value returns to 3, and the
  // handler, the posted work, the time scale and even the kept object must be gone. Either FAIL
  // would show a leftover.
  Relaunch();
  scored.Raise(1);
  Frames();
  EXPECT_EQ(*lives, 3);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(FindObject("Manager"));
}

TEST_F(Base, TheSeedDecidesChanceWhateverTheEffectsDraw) {
  const auto roll = [&](std::uint64_t seed, int effects) {
    // Effects draw from a generator of their own, so nine extra draws must leave the dice
    // unchanged. Range excludes its upper end, hence 7 for a die.
    Relaunch({.seed = seed});
    while (effects-- > 0) Random::Effects().Value();
    std::vector<int> dice;
    for (int i = 0; i < 60; ++i) dice.push_back(Random::Game().Range(1, 7));
    return dice;
  };
  EXPECT_EQ(roll(5, 0), roll(5, 9));
  EXPECT_NE(roll(5, 0), roll(6, 0));
  EXPECT_THAT(roll(5, 0), AllOf(IsSupersetOf({1, 2, 3, 4, 5, 6}), Each(AllOf(Ge(1), Le(6)))));
}

TEST_F(Base, WorkPostedFromAnotherThreadRunsOnTheMainOneInTheNextFrame) {
  std::thread::id ranOn;
  std::thread([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  // The thread has already been joined, so an empty id here proves that the work waits for a
  // frame.
  EXPECT_EQ(ranOn, std::thread::id());
  Frames();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Base, TheScreenIs1080WideWhateverTheWindow) {
  Screen::SetWindowPixels({500, 1000});
  // The width is fixed at 1080, so a window twice as high as wide gives 2160. Window y runs down
  // and screen y up, which puts the bottom left at 0, 0.
  EXPECT_EQ(Screen::Size(), Vec2(1080, 2160));
  EXPECT_EQ(Screen::FromWindow({0, 1000}), Vec2(0, 0));

  Screen::SetWindowPixels({1000, 640});
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  // A window this wide keeps the 1080 by 1920 shape: 640 high allows 360 across, leaving (1000 -
  // 360) / 2 = 320 on each side.
  EXPECT_EQ(Screen::Viewport(), (PixelRect{320, 0, 360, 640}));
  EXPECT_EQ(Screen::FromWindow({680, 0}), Vec2(1080, 1920));
}

TEST_F(Base, LosingFocusLetsGoOfTouchesAndKeys) {
  Input::Send(TouchEvent{TouchPhase::Began, {10, 10}});
  Input::Send(KeyEvent{"W", true});
  Frames(2);
  EXPECT_TRUE(Input::IsKeyHeld("W"));
  // A press is reported for a single frame, and the second frame has passed, while the key still
  // counts as held.
  EXPECT_FALSE(Input::WasKeyPressed("W"));
  EXPECT_THAT(Input::Touches(), SizeIs(1));
  // No key-up or end of touch is sent, so losing focus itself has to release both.
  run->LoseFocus();
  Frames(2);
  EXPECT_FALSE(Input::IsKeyHeld("W"));
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

}  // namespace
}  // namespace engine
