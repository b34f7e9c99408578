/*
 * Starts coroutines on a Counter component and reads from its count how far each one has come.
 * Time moves only when a test runs frames, so each wait can be checked to the frame. The later
 * tests cover what ends a routine or a delayed call: hiding, failure, cancelling and destruction.
 */
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;

struct Counter : Component {
  int count = 0;
  bool go = false;

  void Bump() { ++count; }

  Routine BumpEvery(float seconds, int times) {
    for (int i = 0; i < times; ++i) {
      co_await Seconds(seconds);
      Bump();
    }
  }

  Routine WaitInEveryWay() {
    // A condition that already holds costs no frame, so count is 100 as soon as StartRoutine
    // returns.
    co_await Until([] { return true; });
    count = 100;
    co_await BumpEvery(0.5f, 2);
    co_await Until([this] { return go; });
    const RoutineHandle quick = StartRoutine(BumpEvery(0.5f, 1));
    co_await WhenAll(quick, StartRoutine(BumpEvery(1, 1)));
    // By now quick has ended. Waiting for a finished routine must go straight on.
    co_await quick;
    count = -count;
  }

  Routine HideSelf() {
    Object().SetActive(false);
    Bump();
    co_await NextFrame();
    Bump();
  }

  Routine UseMissing() {
    co_await NextFrame();
    // The reference is empty, so using it fails after the first wait, inside whatever chain is
    // waiting for this routine.
    Ref<Counter>()->Bump();
  }

  Routine BumpAfter(Routine first) {
    co_await first;
    Bump();
  }
};

struct Routines : support::EngineTest {
  Ref<Counter> counter = SceneObject::Create("Box")->AddComponent<Counter>();
};

TEST_F(Routines, RunAtOnceAndWaitForTimeConditionsAndEachOther) {
  const RoutineHandle routine = counter->StartRoutine(counter->WaitInEveryWay());
  EXPECT_EQ(counter->count, 100);
  // Half a second is 30 frames, so after 29 nothing may have happened yet.
  Frames(29);
  EXPECT_EQ(counter->count, 100);
  Frames(1);
  EXPECT_EQ(counter->count, 101);
  Pass(5);
  EXPECT_EQ(counter->count, 102);
  counter->go = true;
  // The waits of 0.5 and 1 second run side by side: 103 after 0.9 seconds, then 104 and the change
  // of sign by 1.1.
  Pass(0.9);
  EXPECT_EQ(counter->count, 103);
  Pass(0.2);
  EXPECT_EQ(counter->count, -104);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, AWaitOfZeroResumesInTheNextFrame) {
  counter->CallLater(0, [&] { counter->StartRoutine(counter->BumpEvery(0, 10)); });
  // The call runs in the first frame and starts the routine there, so its waits end in frames two,
  // three and four.
  Frames(4);
  EXPECT_EQ(counter->count, 3);
}

TEST_F(Routines, AChainOfWaitsOrOfCallsLastsAsLongAsItsWaitsWhenFramesComeLate) {
  counter->StartRoutine(counter->BumpEvery(1, 3));
  counter->CallLater(1, [&] { counter->CallLater(1, [&] { counter->go = true; }); });
  // Seven frames make 2.1 seconds. The second wait is due at 2, counted from when the first was
  // due. Counted from the late frame at 1.2 it would be due at 2.2 and missed.
  for (int frame = 0; frame < 7; ++frame) run->Frame(0.3);
  EXPECT_EQ(counter->count, 2);
  EXPECT_TRUE(counter->go);
  for (int frame = 0; frame < 3; ++frame) run->Frame(0.3);
  EXPECT_EQ(counter->count, 3);
}

TEST_F(Routines, EndWhenTheObjectIsHiddenButNotWhenTheComponentIsDisabled) {
  const RoutineHandle routine = counter->StartRoutine(counter->BumpEvery(1, 10));
  counter->SetEnabled(false);
  Pass(1);
  counter->Object().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_FALSE(counter->StartRoutine(counter->BumpEvery(1, 10)).IsRunning());
  counter->Object().SetActive(true);
  // Showing the object again does not bring the ended routine back, so the one bump from before
  // stays the only one.
  Pass(3);
  EXPECT_EQ(counter->count, 1);
}

TEST_F(Routines, OneThatHidesItsOwnObjectRunsOnToItsNextWait) {
  counter->StartRoutine(counter->HideSelf());
  counter->Object().SetActive(true);
  Frames(3);
  EXPECT_EQ(counter->count, 1);
}

TEST_F(Routines, AFailureEndsTheWholeChainAndIsLoggedOnce) {
  counter->StartRoutine(counter->BumpAfter(counter->UseMissing()));
  Frames(3);
  EXPECT_EQ(counter->count, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Box")));
}

TEST_F(Routines, DelayedCallsSurviveHidingRepeatAndAreCancelledByName) {
  counter->CallLater<&Counter::Bump>(1, 0.5f);
  counter->CallLater(3, [&] { counter->go = true; });
  counter->Object().SetActive(false);
  // The calls come at 1, 1.5 and 2 seconds, which makes three although the object is hidden.
  Pass(2);
  EXPECT_EQ(counter->count, 3);
  EXPECT_TRUE(counter->IsCallPending<&Counter::Bump>());
  counter->CancelCall<&Counter::Bump>();
  Pass(2);
  EXPECT_EQ(counter->count, 3);
  EXPECT_TRUE(counter->go);

  // The object goes after one second, and the call due at two must go with it.
  counter->CallLater(2, [] { FAIL(); });
  counter->Object().DestroyAfter(1);
  Pass(3);
  EXPECT_FALSE(counter);
}

}  // namespace
}  // namespace engine
