/*
 * Runs state machines on states written in YAML and checks the path they take by what a logging
 * action writes down. The decisions in the graph ask whether a word is among a machine's facts, so
 * a test steers a machine by replacing those facts and running a few frames. Log and facts sit in
 * a component on the machine's own object, which lets two machines run side by side on the same
 * assets.
 */
#include "engine/scene/frame_loop.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/fsm/data_asset_extension.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using namespace game::FSM;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;

/// What a machine has done, and the answers that it gets.
struct Logbook : Component {
  std::vector<std::string> lines;
  std::set<std::string> facts;
};

// The count belongs to the action, not to the machine, so "visit 2" shows that the very same copy
// of a state was entered again.
struct LoggedAction : FSMAction {
  void Enter(BaseStateMachine& machine) override { Write(machine, fmt::format("visit {} of", ++visits)); }
  void Exit(BaseStateMachine& machine) override { Write(machine, "left"); }

  static void Write(BaseStateMachine& machine, const std::string& what) {
    // Relies on Exit running before the machine changes its current state and Enter after it;
    // otherwise "left" would name the wrong state.
    machine.GetComponent<Logbook>()->lines.push_back(fmt::format("{} {}", what, machine.CurrentState()->state));
  }

  int visits = 0;
};

struct FactDecision : Decision {
  static void Describe(Schema<FactDecision>& schema) { schema.Fields<&FactDecision::fact>(); }
  bool Decide(BaseStateMachine& machine) const override {
    return machine.GetComponent<Logbook>()->facts.contains(fact);
  }

  std::string fact;
};

const Registered<Logbook, LoggedAction, FactDecision> registered;

class StateMachine : public support::EngineTest {
 protected:
  StateMachine() {
    content.Add("Graph", R"(
      asset: State
      Action: {asset: LoggedAction}
      entries:
        Stay:
          state: Stay
          Transitions:
            - {Decision: {asset: FactDecision, fact: seen}, TrueState: Graph/Chase, FalseState: AI/States/Remain}
            - {Decision: {asset: FactDecision, fact: late}, TrueState: Graph/Cry}
            - {each: {to: [Patrol, Rotate]}, Decision: {asset: FactDecision, fact: bored}, TrueState: Graph/$to, isFallBackTransition: true}
        Chase: {state: Chase, Transitions: {Decision: {asset: FactDecision, fact: seen}, FalseState: Graph/OtherStay}}
        OtherStay: {state: Stay, Action: []}
        Cry: {state: Cry}
        Patrol: {state: Patrol}
        Rotate: {state: Rotate})");
  }

  Ref<Logbook> Start(AIStates fallback = AIStates::Patrol) {
    const auto book = Spawn<Logbook>(
        fmt::format("{{Logbook: , BaseStateMachine: {{initialState: Graph/Stay, fallbackState: {}}}}}", fallback));
    Frames(5);
    return book;
  }

  // Replaces the whole set, so a fact that is left out no longer holds: {} after {"seen"} takes a
  // machine out of Chase.
  void Tell(Ref<Logbook> book, std::set<std::string> facts) {
    book->facts = std::move(facts);
    Frames(5);
  }

  static AIStates Previous(Ref<Logbook> book) { return book->GetComponent<BaseStateMachine>()->PreviousState(); }
};

TEST_F(StateMachine, EachMachineComesBackToItsOwnCopyOfTheFirstStateWithThatValue) {
  const auto one = Start(), other = Start();
  Tell(one, {"seen"});
  Tell(one, {});
  // Chase leads to OtherStay, whose Action list is empty and would log nothing. The last line can
  // only come from the copy of Graph/Stay that the machine already had, as both carry the value
  // Stay.
  EXPECT_THAT(one->lines,
              ElementsAre("visit 1 of Stay", "left Stay", "visit 1 of Chase", "left Chase", "visit 2 of Stay"));
  EXPECT_THAT(other->lines, ElementsAre("visit 1 of Stay"));
  EXPECT_EQ(Previous(other), AIStates::None);
  EXPECT_THAT(FrameLoop::TypesEverEnabled(), IsSupersetOf({"LoggedAction", "FactDecision"}));
}

TEST_F(StateMachine, TheLastTransitionThatFiresWinsAfterTheOthersWereEntered) {
  const auto book = Start();
  Tell(book, {"seen", "late"});
  // The transitions of Stay are followed to the end even after one has fired, so Chase is entered
  // and left within the way to Cry.
  EXPECT_THAT(book->lines,
              ElementsAre("visit 1 of Stay", "left Stay", "visit 1 of Chase", "left Chase", "visit 1 of Cry"));
  EXPECT_EQ(Previous(book), AIStates::Chase);
}

TEST_F(StateMachine, AFallbackTransitionLeadsOnlyToTheMachinesOwnFallback) {
  // Stay has one fallback transition to Patrol and one to Rotate. Rotate matches the lookout's
  // fallback, while the pursuer's matches neither, so it stays put.
  const auto lookout = Start(AIStates::Rotate), pursuer = Start(AIStates::Pusrsuit);
  Tell(lookout, {"bored"});
  Tell(pursuer, {"bored"});
  EXPECT_THAT(lookout->lines, ElementsAre("visit 1 of Stay", "left Stay", "visit 1 of Rotate"));
  EXPECT_THAT(pursuer->lines, ElementsAre("visit 1 of Stay"));
}

TEST_F(StateMachine, AMissingAssetIsReportedAndClonedAsAnEmptyOne) {
  EXPECT_THAT(DataAssetExtension::Clone(Ref<State>())->Action, IsEmpty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("null")));
  EXPECT_THAT(DataAssetExtension::Clone(Content::Load<State>("Graph/Cry"))->ContentName(),
              MatchesRegex("Graph/Cry[0-9]+"));
}

}  // namespace
