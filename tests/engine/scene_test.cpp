/*
 * Checks the order in which objects wake, run, sleep and die by having a component write each call
 * into one shared text. A Witness adds its name and the moment to story, then runs whatever the
 * test has planned for that moment, which lets a test step in halfway through a frame or a
 * wake-up. Story hands over the text and empties it, so an expectation covers only what happened
 * since the last one. The remaining tests cover time, loading, transforms and searches.
 */
#include "engine/base/lifetime/per_run.h"
#include "engine/base/main_thread.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/tweens.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;
using support::IsNear;

std::string story;
RunEvent<> bell;

/// Tells each thing that happens to it, and does what a test has planned for that moment.
struct Witness : Component {
  static inline PerRun<std::map<std::string, std::function<void(Witness&)>>> plans;

  static void Describe(Schema<Witness>& schema) { schema.Fields<&Witness::ticks, &Witness::other>(); }

  bool ticks = false;
  Ref<Witness> other;

  void Tell(const std::string& what) {
    // The label tells components on one object apart: the one labelled Off on B writes
    // BOff.create. Plans are looked up by this same text.
    const std::string moment = Object().name + label + "." + what;
    // Written before the plan runs, so whatever the plan causes comes after this moment in the
    // story.
    story += moment + " ";
    if (const auto plan = plans->find(moment); plan != plans->end()) plan->second(*this);
  }

  void OnCreate() override { Tell("create"); }
  void OnEnable() override {
    // This runs at every enable, so a handler that outlived a disable would be heard twice after
    // the next one.
    WhileEnabled(bell, &Witness::Hear);
    Tell("enable");
  }
  void OnStart() override { Tell("start"); }
  // Off by default, so that the calls of every frame do not crowd the story of tests about other
  // things. The empty void() gives both branches the same type.
  void OnStep(float) override { ticks ? Tell("step") : void(); }
  void OnFrame(float) override { ticks ? Tell("frame") : void(); }
  void OnLateFrame(float) override { ticks ? Tell("late") : void(); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void Hear() { Tell("hear"); }
};

const Registered<Witness> registered;

struct Scenes : support::EngineTest {
  Scenes() { story.clear(); }

  static std::string Story() { return std::exchange(story, ""); }
  static void At(const std::string& moment, std::function<void(Witness&)> plan) { (*Witness::plans)[moment] = plan; }
};

// Both parameters are taken by value, so the coroutine keeps its own copies. A reference could
// outlive its target once the routine waits.
Routine TellAfter(Wait wait, std::string what) {
  co_await wait;
  story += what + " ";
}

TEST_F(Scenes, ObjectsWakeInFileOrderWithEveryReferenceSetAndStartLater) {
  // When A is created, B must already exist, be active and point back to A, although its own
  // create has not been told yet.
  At("A.create", [](Witness& a) { EXPECT_TRUE(a.other->other && a.other->Object().IsActive()); });
  const auto root = Spawn(R"(
    children:
      A: {Witness: {other: B}}
      Hidden: {active: false, Witness: }
      B: {Witness: {other: A}, Witness#Off: {enabled: false}})");
  // A is created and enabled before B begins, but both components on B are created before either
  // is enabled. The disabled one gets no enable, and the hidden object gets no call at all.
  EXPECT_EQ(Story(), "A.create A.enable B.create BOff.create B.enable ");
  Frames();
  EXPECT_EQ(Story(), "A.start B.start ");

  root->SetActive(false);
  root->SetActive(true);
  Frames();
  // Hiding and showing repeats enable but not start, which comes once in a lifetime.
  EXPECT_EQ(Story(), "A.disable B.disable A.enable B.enable ");

  root->Destroy();
  // Destroy only takes effect in the coming frame, so the reference still holds until then.
  EXPECT_TRUE(root);
  Frames();
  EXPECT_FALSE(root);
  EXPECT_EQ(Story(), "A.disable B.disable A.destroy B.destroy BOff.destroy ");
}

TEST_F(Scenes, AFrameRunsInTheOrderThatTheGameReliesOn) {
  const auto witness = Spawn<Witness>("children: {W: {Witness: {ticks: true}}}");
  for (const Phase phase : EnumValues<Phase>()) FrameLoop::On(phase, [=](float) { story += EnumName(phase) + " "; });
  witness->StartRoutine(TellAfter(EndOfFrame(), "endOfFrame"));
  witness->StartRoutine(TellAfter(NextFrame(), "routine"));
  witness->CallLater(0, [] { story += "call "; });
  MainThread::Post([] { story += "posted "; });
  // Destroyed before the frame, the object still lives through all of it and goes only after
  // endOfFrame.
  witness->Object().Destroy();
  Story();
  // With steps of 0.02 seconds this makes two steps and leaves 0.005 over, a quarter of a step,
  // which is the blend checked below.
  run->Frame(0.045);
  EXPECT_EQ(
      Story(),
      "Input posted W.start W.step Simulation Contacts W.step Simulation Contacts AfterSteps W.frame routine call "
      "Tweens Timelines Animators Agents Ragdolls W.late Cameras Layout Effects Sound Drawing endOfFrame "
      "W.disable W.destroy ");
  EXPECT_NEAR(Clock::StepBlend(), 0.25f, 1e-4f);
}

TEST_F(Scenes, AComponentShownInMidFrameStartsBeforeItsFirstCallButNotInsideTheOneThatShowedIt) {
  At("A.frame", [](Witness& a) {
    a.other->Object().SetActive(true);
    story += "shown ";
  });
  Spawn("children: {A: {Witness: {ticks: true, other: B}}, B: {active: false, Witness: {ticks: true}}}");
  Frames();
  // B is created and enabled within SetActive, before the word shown. Its start waits until A's
  // call is over, and it gets no frame call this time, only the late one.
  EXPECT_EQ(Story(), "A.create A.enable A.start A.frame B.create B.enable shown B.start A.late B.late ");
}

TEST_F(Scenes, AnObjectDestroyedWhileItWakesGetsNoFurtherCalls) {
  // Destroyed in its first create, Twin gets no enable. Its second component and the child below
  // it are never told anything, not even destroy.
  At("Twin.create", [](Witness& twin) { twin.Object().Destroy(); });
  const auto root =
      Spawn("children: {Twin: {Witness: , Witness#2: , children: {Below: {Witness: }}}, Next: {Witness: }}");
  Frames(2);
  EXPECT_EQ(Story(), "Twin.create Next.create Next.enable Next.start ");
  EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(Scenes, HandlersAddedWhileEnabledGoOnDisable) {
  const auto witness = Spawn<Witness>("Witness:");
  // Together with the spawn this enables it three times, yet one ring of the bell must be heard
  // just once.
  for (const bool enabled : {false, true, false, true}) witness->SetEnabled(enabled);
  Story();
  bell.Raise();
  EXPECT_EQ(Story(), "Spawned.hear ");
  witness->Remove();
  Frames();
  EXPECT_FALSE(witness);
  EXPECT_EQ(bell.HandlerCount(), 0u);
}

TEST_F(Scenes, AMissingObjectIsLoggedByNameAndTheFrameGoesOn) {
  // The reference was never set. The failure ends only this call, so B still gets its frame and A
  // its late call.
  At("A.frame", [](Witness& a) { a.other->Hear(); });
  Spawn("children: {A: {Witness: {ticks: true}}, B: {Witness: {ticks: true}}}");
  Frames();
  EXPECT_THAT(Story(), HasSubstr("A.frame B.frame A.late"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Witness on /Spawned/A: used a missing or destroyed Witness"));
}

TEST_F(Scenes, StepsFollowGameTimeAndAFrameCountsForHalfASecondAtMost) {
  int steps = 0;
  // Counts only steps of exactly 0.02 seconds, so a step of another length would show up as a
  // missing one. Ten seconds make 500.
  FrameLoop::On(Phase::Simulation, [&](float dt) { steps += dt == 0.02f; });
  Pass(10);
  EXPECT_EQ(std::exchange(steps, 0), 500);
  // Three seconds count as half a second, which is 25 steps.
  run->Frame(3);
  EXPECT_EQ(std::exchange(steps, 0), 25);
  // At double speed one real second holds two game seconds, which is 100 steps.
  Clock::SetTimeScale(2);
  Pass(1);
  EXPECT_EQ(steps, 100);
}

TEST_F(Scenes, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
  const auto witness = Spawn<Witness>("Witness: {ticks: true}");
  Clock::SetTimeScale(0);
  witness->StartRoutine(TellAfter(Seconds(0.1f), "game"));
  witness->StartRoutine(TellAfter(RealSeconds(0.1f), "real"));
  witness->CallLater<&Witness::Hear>(0.1f);
  Pass(1);
  // Steps, Seconds and CallLater follow game time, so none of them may come. Frames and
  // RealSeconds go on.
  EXPECT_THAT(Story(), AllOf(HasSubstr("frame"), HasSubstr("real"), Not(ContainsRegex("step|game|hear"))));
}

TEST_F(Scenes, InTheBackgroundNoFramesRun) {
  Spawn("Witness: {ticks: true}");
  Story();
  run->SetInBackground(true);
  Pass(2);
  EXPECT_EQ(Story(), "");
  EXPECT_NEAR(Clock::RealTime(), 2, 1e-6);
  EXPECT_EQ(Clock::Time(), 0);
}

TEST_F(Scenes, ASingleLoadDestroysTheOldScenesBeforeTheNewOneWakes) {
  content.Add("Scenes/Play", "children: {Hub: {Witness: }}");
  content.Add("Scenes/Sky", "children: {Sun: {Witness: }, Music: {Witness: }}");
  At("Music.create", [](Witness& music) { music.Object().KeepAcrossLoads(); });
  SceneManager::SceneLoaded.Add([](const std::string& name, LoadMode) { story += "loaded" + name + " "; });
  SceneManager::SceneUnloaded.Add([](const std::string& name) { story += "unloaded" + name + " "; });
  SceneManager::Load("Play");
  SceneManager::Load("Sky", LoadMode::Additive);
  // Loads wait for the next frame, so nothing has woken yet.
  EXPECT_EQ(Story(), "");
  Frames();
  // New objects go into the active scene. That is still Play, as an additive load does not take
  // over that role.
  EXPECT_EQ(SceneObject::Create("New")->Scene().name, "Play");
  SceneManager::SetActiveScene(*SceneManager::FindScene("Sky"));
  EXPECT_EQ(SceneObject::Create("New")->Scene().name, "Sky");
  Story();

  const SceneLoad load = SceneManager::LoadAsync("Play");
  EXPECT_FALSE(load.IsDone());
  Frames();
  EXPECT_TRUE(load.IsDone());
  // Both old scenes are wholly gone before the new Hub is created. Music is missing from the list
  // because it asked to be kept.
  EXPECT_EQ(Story(),
            "Hub.disable Hub.destroy unloadedPlay Sun.disable Sun.destroy unloadedSky Hub.create Hub.enable loadedPlay "
            "Hub.start ");
  // These are Music, kept from the old scenes, and the new Hub.
  EXPECT_THAT(FindComponents<Witness>(), SizeIs(2));
}

TEST_F(Scenes, ASceneThatIsWrongLeavesTheLoadedOneAlone) {
  content.Add("Scenes/Good", "children: {Hub: }");
  content.Add("Scenes/Bad", "children:\n  Hub: {Witnes: }");
  SceneManager::Load("Good");
  // The mistake has to be found before anything is unloaded, or the game would be left with no
  // scene at all.
  SceneManager::Load("Bad");
  Frames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Scenes/Bad.yaml:2: unknown component 'Witnes' (did you mean 'Witness'?)"));
  EXPECT_TRUE(FindObject("Hub"));

  // One read ahead fails only at its load, and once.
  content.Add("Scenes/Torn", "children: {Hub: ");
  const SceneLoad load = SceneManager::LoadAsync("Torn");
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  Frames(2);
  EXPECT_TRUE(load.IsDone());
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_TRUE(FindObject("Hub"));
}

TEST_F(Scenes, TransformsComposeAndSurviveANewParent) {
  const auto arm = Spawn("{at: [1, 0, 0], yaw: 90, scale: 2, children: {Hand: {at: [0, 0, 1]}}}");
  const auto hand = arm->Find("Hand");
  // The hand's 1 forward is doubled by the arm's scale and turned to x by its yaw, then 1 is added
  // for the arm's own place.
  EXPECT_THAT(hand->Position(), IsNear({3, 0, 0}));
  // Moving a parent must change the child's revision too, as the child's place in the world has
  // changed with it.
  const auto revision = hand->Revision();
  arm->SetPosition({1, 5, 0});
  EXPECT_NE(hand->Revision(), revision);
  EXPECT_THAT(hand->InverseTransformPoint(hand->TransformPoint({1, 2, 3})), IsNear({1, 2, 3}));

  // The hand hangs below the arm, so this would close a circle.
  EXPECT_THROW(arm->SetParent(hand), std::invalid_argument);
  // Leaving the parent keeps the place, direction and size in the world, so the arm's yaw and
  // scale become the hand's own values.
  hand->SetParent(nullptr);
  // A position that is not a number is ignored, and the hand stays at (3, 5, 0).
  hand->SetPosition({NAN, 0, 0});
  EXPECT_THAT(hand->LocalPosition(), IsNear({3, 5, 0}));
  EXPECT_THAT(hand->Forward(), IsNear(kRight));
  EXPECT_THAT(hand->LocalScale(), IsNear(Vec3(2)));
}

TEST_F(Scenes, SearchesSkipHiddenObjectsUnlessAskedNotTo) {
  const auto root =
      Spawn("children: {A: {active: false, tag: Player, Witness: }, B: {tag: Player, children: {C: {Witness: }}}}");
  // A comes first in the tree but is hidden, so the search goes on to C below B.
  EXPECT_EQ(FindComponent<Witness>()->Object().name, "C");
  EXPECT_EQ(FindComponent<Witness>(Include::Hidden)->Object().name, "A");
  EXPECT_THAT(FindObjectsWithTag("Player"), ElementsAre(root->Find("B")));
  // A path is followed step by step, and C is a child of B, not of A.
  EXPECT_FALSE(root->Find("A/C"));
}

}  // namespace
}  // namespace engine
