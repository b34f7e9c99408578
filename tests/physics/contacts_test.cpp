/*
 * Checks which contact callbacks reach the two sides of a touch, how often and in what order, by
 * stepping small scenes spawned from YAML. An Ear on each object under test turns its callbacks
 * into short sentences and appends them to one list owned by the fixture, so a single expectation
 * covers both listeners and their order. After runs frames of 0.02 s and empties that list, so its
 * result covers just the steps since the previous call.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// heard must point at a list before the first step, since Note writes through it unchecked;
// Listening sets it. Enters and exits are written down, stays merely counted.
struct Ear : Component, ContactListener {
  std::vector<std::string>* heard = nullptr;
  std::function<void(Collider&)> atEnter = [](Collider&) {};
  Collision lastHit;
  int stays = 0;

  void Note(const char* what, Collider& other) { heard->push_back(Object().name + what + other.Object().name); }

  void OnTriggerEnter(Collider& other) override {
    Note(" meets ", other);
    atEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note(" leaves ", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Note(" hits ", *collision.collider);
    lastHit = collision;
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override { Note(" lets go of ", *collision.collider); }
};

class Contacts : public support::EngineTest {
 protected:
  Ref<Ear> Listening(const std::string& name, const std::string& yaml) {
    const Ref<Ear> ear = Spawn(yaml)->AddComponent<Ear>();
    ear->Object().name = name;
    ear->heard = &heard_;
    return ear;
  }
  Ref<Ear> Zone(const std::string& name = "zone", const std::string& at = "0") {
    return Listening(name, "{at: " + at + ", BoxCollider: {isTrigger: true, size: [2, 2, 0.02]}}");
  }
  Ref<Ear> Ball(const std::string& at, const std::string& body = "{useGravity: false}") {
    return Listening("ball", "{at: " + at + ", SphereCollider: {radius: 0.1}, Rigidbody: " + body + "}");
  }

  /// What is heard in the next steps.
  std::vector<std::string> After(int steps) {
    for (int i = 0; i < steps; ++i) run->Frame(0.02);
    return std::exchange(heard_, {});
  }

 private:
  std::vector<std::string> heard_;
};

TEST_F(Contacts, BothSidesHearEnterStayAndExitEvenWhenDisabledOrAsleep) {
  const Ref<Ear> zone = Zone();
  const Ref<Ear> ball = Ball("0");
  zone->SetEnabled(false);
  // Of 100 steps the first brings the enter and the other 99 a stay each, for the disabled zone
  // just as for the ball.
  EXPECT_THAT(After(100), ElementsAre("ball meets zone", "zone meets ball"));
  EXPECT_EQ(ball->stays, 99);
  EXPECT_EQ(zone->stays, 99);
  ball->Object().SetPosition({0, 0, 1});
  EXPECT_THAT(After(5), ElementsAre("ball leaves zone", "zone leaves ball"));
}

TEST_F(Contacts, AFastBodyDoesNotSkipAThinTrigger) {
  Zone();
  const auto crossing = ElementsAre("ball meets zone", "zone meets ball", "ball leaves zone", "zone leaves ball");
  const Ref<Ear> thrown = Ball("[0, 0, -2]");
  // 40 m/s is 0.8 m per step, so steps end near z = -1.2, -0.4 and 0.4. Ball and zone overlap only
  // within 0.11 of z = 0, so no step ends in a touch and the crossing has to be found along the
  // path.
  thrown->GetComponent<Rigidbody>()->SetVelocity({0, 0, 40});
  EXPECT_THAT(After(10), crossing);

  const Ref<Ear> carried = Ball("[0, 0, -0.4]", "{isKinematic: true}");
  EXPECT_THAT(After(1), IsEmpty());
  carried->Object().SetPosition({0, 0, 0.4f});
  EXPECT_THAT(After(3), crossing);

  // This is 8.4 m in one step, against 0.8 m for the move above; a jump this long is not swept,
  // though the zone lies between.
  carried->Object().SetPosition({0, 0, -8});
  EXPECT_THAT(After(3), IsEmpty()) << "a teleport crosses nothing";
}

TEST_F(Contacts, AColliderThatGoesAwaySendsNoExitAndEntersAnewWhenItIsBack) {
  const Ref<Ear> zone = Zone();
  const Ref<Ear> ball = Ball("0");
  const auto entering = testing::UnorderedElementsAre("ball meets zone", "zone meets ball");
  EXPECT_THAT(After(2), entering);

  zone->Object().SetActive(false);
  EXPECT_THAT(After(2), IsEmpty());
  zone->Object().SetActive(true);
  EXPECT_THAT(After(2), entering);

  // Off and on again between two steps: no step sees the collider disabled, yet the touch starts
  // over, with enters and no exits.
  ball->GetComponent<Collider>()->SetEnabled(false);
  ball->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_THAT(After(2), entering);

  zone->Object().Destroy();
  EXPECT_THAT(After(3), IsEmpty());
}

TEST_F(Contacts, APickUpThatIsHiddenAtItsFirstTouchIsTakenOnce) {
  Zone("coin");
  const Ref<Ear> child = Listening("child", R"(
Rigidbody: {useGravity: false}
children: {Hand$i: {each: {i: 2}, SphereCollider: {}}})");
  // Both hands overlap the coin in the same step. Hiding it at the first touch drops Hand1's, but
  // the coin still hears its half of the touch under way. It names Hand0 because the colliders sit
  // on the children, the listener on their body.
  child->atEnter = [](Collider& other) { other.Object().SetActive(false); };
  EXPECT_THAT(After(3), ElementsAre("child meets coin", "coin meets Hand0"));
}

TEST_F(Contacts, ExitsComeBeforeEntersAndTheRestInTheOrderOfEnabling) {
  Zone("b", "[5, 0, 0]");
  Zone("a", "[5.5, 0, 0]");
  Zone("old");
  const Ref<Ear> ball = Ball("0");
  After(1);
  // At x = 5 the ball is inside b (4 to 6) and a (4.5 to 6.5). b was spawned first and is heard
  // first; old was spawned last, yet its exits lead.
  ball->Object().SetPosition({5, 0, 0});
  EXPECT_THAT(After(1), ElementsAre("ball leaves old", "old leaves ball", "ball meets b", "b meets ball",
                                    "ball meets a", "a meets ball"));
}

TEST_F(Contacts, ATriggerThatMovesOrGrowsReachesARestingBody) {
  Ball("[0, 0, 3]");
  const Ref<Ear> zone = Zone();
  EXPECT_THAT(After(50), IsEmpty());
  zone->GetComponent<BoxCollider>()->size.z = 7;
  EXPECT_THAT(After(1), ElementsAre("ball meets zone", "zone meets ball"));
  // The ball's near side is at z = 2.9. A depth of 7 reaches 3.5 and touches it; halved by the
  // scale it reaches 1.75 and lets go.
  zone->Object().SetLocalScale(0.5f);
  EXPECT_THAT(After(1), ElementsAre("ball leaves zone", "zone leaves ball"));
}

TEST_F(Contacts, ACollisionTellsWhereAndLastsUntilTheyPart) {
  const Ref<Ear> floor = Listening("floor", "{at: [0, -0.5, 0], BoxCollider: {size: [9, 1, 9]}}");
  const Ref<Ear> ball = Ball("[1, 2, 3]", "{}");
  EXPECT_THAT(After(150), ElementsAre("ball hits floor", "floor hits ball"));
  EXPECT_GT(ball->stays, 100);
  EXPECT_THAT(ball->lastHit.contacts.at(0).point, IsNear({1, 0, 3}, 0.01f));
  // The normal points towards the listener, so the two sides of one touch get opposite ones.
  EXPECT_THAT(ball->lastHit.contacts.at(0).normal, IsNear(kUp));
  EXPECT_THAT(floor->lastHit.contacts.at(0).normal, IsNear(-kUp));
  EXPECT_EQ(floor->lastHit.body, ball->GetComponent<Rigidbody>());

  ball->GetComponent<Rigidbody>()->SetVelocity(kUp * 4.0f);
  EXPECT_THAT(After(5), ElementsAre("ball lets go of floor", "floor lets go of ball"));
}

TEST_F(Contacts, BodiesMovedByTheirTransformCollide) {
  Ball("0", "{isKinematic: true}");
  const Ref<Ear> enemy = Listening("enemy", "{at: [2, 0, 0], CapsuleCollider: {}, Rigidbody: {isKinematic: true}}");
  EXPECT_THAT(After(2), IsEmpty());
  enemy->Object().SetPosition({0.55f, 0, 0});
  EXPECT_THAT(After(2), ElementsAre("ball hits enemy", "enemy hits ball"));
}

TEST_F(Contacts, TheLayerMatrixFiltersBothWaysAndFollowsAChangeOfLayer) {
  content.Add("Physics", "{asset: PhysicsSettings, ignores: {Enemy: Player}}");
  Listening("floor", "{layer: Enemy, at: [0, -0.5, 0], BoxCollider: {}}");
  const Ref<Ear> ball = Ball("[0, 0.1, 0]", "{}");
  EXPECT_THAT(After(50), ElementsAre("ball hits floor", "floor hits ball"));
  // The layer changes while the ball rests on the floor: the touch must end with exits and the
  // ball fall through, though the settings name the pair just once.
  ball->Object().layer = Layer::Named("Player");
  EXPECT_THAT(After(50), ElementsAre("ball lets go of floor", "floor lets go of ball"));
  EXPECT_LT(ball->Object().Position().y, -2);
}

}  // namespace
}  // namespace engine
