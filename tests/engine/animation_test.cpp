/*
 * Plays clips, graphs and timelines on small puppets and compares poses, events and component
 * fields with values worked out by hand. The content is written inline: Try holds the clips,
 * Puppet the graph that blends and switches them, and Diary notes the events in the order they
 * fire. Tests set parameters, let frames pass and then read the result, so each expected number
 * depends on the time passed so far. The timeline tests reuse the puppet as an actor bound to a
 * track.
 */
#include "engine/animation/animator.h"
#include "engine/animation/head_look.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;
using support::IsNear;

// A target for clips and events: content can reach just what Describe lists, so glow and mood can
// be animated and Note can be called, while notes stays out of reach.
struct Diary : Component {
  static void Describe(Schema<Diary>& schema) {
    schema.Fields<&Diary::glow, &Diary::mood>();
    schema.Operations<&Diary::Note>();
  }

  float glow = 1;
  std::string mood;
  std::string notes;

  void Note(const std::string& what) { notes += what + " "; }
};

const Registered<Diary> registered;

struct Animation : support::EngineTest {
  Animation() {
    content.Add("Try", R"(
      asset: Clip
      linear: true
      entries:
        Idle: {loop: true, poses: {0: {Box.move: 0}}}
        Walk: {loop: true, groundSpeed: 1, poses: {0: {Box.move: [2, 0, 0]}}, events: {50%: Diary.Note(step)}}
        Hop: {length: 2, travel: [0, 0, 4], poses: {0: {Box.move: 0}, 2: {Box.move: [0, 8, 0]}}, events: {0: Diary.Note(hop)}}
        Grow: {poses: {0: {Box.scale: 3}}})");
    // Gadget starts at -1, which holds back the switch to Ride that is otherwise open from any
    // state. Top starts with weight 0 and so leaves the box alone until a test raises it.
    content.Add("Puppet", R"(
      Diary:
      children: {Box: {at: [0, 0, 1]}}
      Animator:
        graph:
          parameters: {Speed: Float, Gadget: Int -1, tired: Bool, hop: Trigger}
          any: [{to: Ride, when: Gadget != -1, fade: 1}]
          states:
            Move: {by: Speed, blend: {0: Try/Idle, 1: Try/Walk}, paced: true, next: {to: Hop, when: [hop, not tired], fade: 0}}
            Hop: {clip: Try/Hop, slot: Trick, tag: Air, onExit: Diary.Note(landed), next: {to: Move, fade: 0}}
            Ride: Try/Walk
          layers: [{name: Top, weight: 0, states: {Grow: Try/Grow}}])");
  }

  void SpawnPuppet(const std::string& more = "") {
    animator = Spawn<Animator>("from: Puppet\n" + more);
    box = animator->Object().Find("Box");
    diary = animator->GetComponent<Diary>();
  }

  Ref<Animator> animator;
  Ref<SceneObject> box;
  Ref<Diary> diary;
};

TEST_F(Animation, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  SpawnPuppet("Animator: {applyRootMotion: true}\nyaw: 90");
  animator->SetBool("tired", true);
  animator->SetTrigger("hop");
  // A tired puppet must not hop, but the trigger has to stay set until the condition allows it.
  Pass(1);
  EXPECT_TRUE(animator->State().IsName("Base Layer.Move"));
  animator->SetBool("tired", false);
  Pass(1);
  // One second into a clip of two: half of its time, and half of the 8 units of height.
  EXPECT_THAT(animator->State(), FieldsAre("Base Layer", "Hop", "Air", FloatNear(0.5f, 1e-3f), 2));
  EXPECT_THAT(box->LocalPosition(), IsNear({0, 4, 1}));
  Pass(3);
  // A single hop in the three seconds that follow shows that the trigger was used up. The travel
  // of 4 forward becomes 4 along x because the puppet is turned by 90 degrees.
  EXPECT_EQ(diary->notes, "hop landed ");
  EXPECT_THAT(animator->Object().Position(), IsNear({4, 0, 0}));
}

TEST_F(Animation, BlendsFadesAndLayersMixAndLetGo) {
  SpawnPuppet();
  animator->SetFloat("Speed", 0.25f);
  // NaN must be ignored; otherwise it would spread through the blend weights into the pose.
  animator->SetFloat("Speed", NAN);
  animator->SetLayerWeight("Top", 0.5f);
  Frames();
  // A quarter of Walk's 2 units gives 0.5. The half-weighted layer takes the scale halfway from 1
  // to 3.
  EXPECT_THAT(box->LocalPosition(), IsNear({0.5f, 0, 1}));
  EXPECT_THAT(box->LocalScale(), IsNear(Vec3(2)));

  animator->SetInt("Gadget", 0);
  animator->SetLayerWeight("Top", 0);
  Pass(0.5);
  EXPECT_TRUE(animator->IsInTransition());
  // Halfway through the fade of 1 s, the box is midway between the blend's 0.5 and Ride's 2.
  EXPECT_THAT(box->LocalPosition(), IsNear({1.25f, 0, 1}));
  EXPECT_EQ(box->LocalScale(), Vec3(1));

  // With Top back at weight 0 no clip holds the scale, so a value set by hand has to stay.
  box->SetLocalScale(5);
  Pass(2.1);
  EXPECT_EQ(box->LocalScale(), Vec3(5));
  // Ride has run for 2.6 s of a clip lasting one second, passing its middle at 0.5, 1.5 and 2.5 s.
  EXPECT_EQ(diary->notes, "step step step ");
}

TEST_F(Animation, ClipsAreSwappedByNameAndCanBeScrubbed) {
  SpawnPuppet("Animator: {speed: 0}");
  animator->PlayAt("Base Layer.Hop", 0.75f);
  Pass(1);
  // At speed 0 the pose stays where PlayAt put it: three quarters of 8 is 6.
  EXPECT_THAT(box->LocalPosition(), IsNear({0, 6, 1}));
  animator->Override("Trick", Content::Load<Clip>("Try/Grow"));
  Frames();
  // Grow moves nothing, so the box must return to its own place and not keep the height from Hop.
  EXPECT_THAT(box->LocalPosition(), IsNear({0, 0, 1}));
  EXPECT_EQ(box->LocalScale(), Vec3(3));

  animator->Override("Trik", nullptr);
  animator->Play("Fly");
  animator->SetBool("happy", true);
  // Unknown names are logged and the call goes on, unlike the mistakes in content, which throw on
  // loading.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Trik"), HasSubstr("Fly"), HasSubstr("happy")));
}

TEST_F(Animation, APacedWalkKeepsUpWithTheGround) {
  SpawnPuppet();
  animator->SetFloat("Speed", 1);
  for (int frame = 1; frame <= 300; ++frame) {
    // Two units a second is twice the clip's groundSpeed, so the walk has to play at double rate:
    // 10 rounds in 5 s.
    animator->Object().SetPosition({0, 0, frame * 2 / 60.0f});
    Frames();
  }
  EXPECT_NEAR(animator->State().normalizedTime, 10, 0.25f);
}

TEST_F(Animation, AClipSetsComponentFieldsOnRealTimeAndStartsOverWhenShownAgain) {
  Clock::SetTimeScale(0);
  diary = Spawn<Diary>(R"(
    Diary:
    Animator: {time: Real, clip: {poses: {0: {.Diary.glow: 0, .Diary.mood: calm}, 1: {.Diary.glow: 8, .Diary.mood: wild}}}})");
  Pass(2);
  EXPECT_EQ(diary->mood, "wild");
  diary->Object().SetActive(false);
  diary->Object().SetActive(true);
  Pass(0.5);
  // The clip started over on activation, so 0.5 s gives half of 8. Text cannot be blended, so mood
  // keeps the value of the last key passed.
  EXPECT_NEAR(diary->glow, 4, 1e-3f);
  EXPECT_EQ(diary->mood, "calm");
}

TEST_F(Animation, AFootThatReachesStaysPlantedAndTheKneeBendsForward) {
  const auto legs = Spawn(R"(
    yaw: 90
    Animator: {clip: {poses: {0: {Hips.move: [0, -0.4, 0], Foot*.reach: [0.1, 0, 0]}}}}
    children:
      Hips:
        at: [0, 1, 0]
        children:
          Thigh$s: {each: {s: [L, R]}, children: {Shin$s: {at: [0, -0.5, 0], children: {Foot$s: {at: [0, -0.5, 0]}}}}})");
  Frames(3);
  // The hips sink by 0.4 while the feet stay on the ground. The reach of 0.1 to the side points
  // along -z after the turn by 90 degrees, and the left foot takes it the other way.
  EXPECT_THAT(legs->Find("FootR")->Position(), IsNear({0, 0, -0.1f}));
  EXPECT_THAT(legs->Find("FootL")->Position(), IsNear({0, 0, 0.1f}));
  EXPECT_THAT(legs->Find("FootL")->Up(), IsNear(kUp));
  // The hip is 0.6 up and the foot 0.1 aside, about 0.61 apart. Two bones of 0.5 then push the
  // knee out by about 0.4.
  EXPECT_GT(legs->Find("ShinL")->Position().x, 0.3f);
}

TEST_F(Animation, AHeldHandTurnsWithTheChestAndKeepsItsPropUprightAlsoInAMirroredClip) {
  const auto body = Spawn(R"(
    Animator: {clip: {loop: true, mirrored: true, poses: {0: {Chest: [0, 90, 0], HandR.hold: [0, 0, 0.5], HandL.hold: [0, 0.5, 0]},
                                                          25%: {Chest: [0, 90, 0]}}}}
    children:
      Chest:
        children:
          Arm$s: {each: {s: [L, R]}, children: {Forearm$s: {at: [0, -1, 0], children: {Hand$s: {at: [0, -1, 0], children: {Cup$s: }}}}}})");
  // At 0.1 s the chest is turned to 90 degrees; at 0.6 s, in the mirrored half, to -90. A hold of
  // 0.5 is half of the arm's 2 units, so the right hand is 1 unit out on whichever side the chest
  // faces.
  for (const float side : {1, -1}) {
    Pass(side > 0 ? 0.1 : 0.5);
    EXPECT_THAT(body->Find("HandR")->Position(), IsNear({side, 0, 0}));
    EXPECT_THAT(body->Find("HandL")->Position(), IsNear(kUp));
    EXPECT_THAT(body->Find("CupR")->Up(), IsNear(kUp));
  }
}

TEST_F(Animation, AShownPropIsThereFromItsFirstKeyUntilItsClipHasFadedOut) {
  const auto animator = Spawn<Animator>(R"(
    Animator: {graph: {states: {Sip: {clip: {poses: {0.5: {Cup.show: 1.5}}}, next: Rest}, Rest: }}}
    children: {Cup: {active: false, scale: 2}})");
  const auto cup = animator->Object().Find("Cup");
  Pass(0.4);
  EXPECT_FALSE(cup->IsActive());
  Pass(0.2);
  EXPECT_TRUE(cup->IsActive());
  // The key's 1.5 multiplies the cup's own scale of 2.
  EXPECT_THAT(cup->LocalScale(), IsNear(Vec3(3)));
  // At 1.3 s the clip has ended and its fade is over, so the cup is back to inactive.
  Pass(0.7);
  EXPECT_FALSE(cup->IsActive());
}

TEST_F(Animation, MistakesInClipsAndGraphsAreFoundOnLoading) {
  const std::pair<const char*, const char*> cases[] = {
      {"clip: {poses: {0: {Tail: 5}}}", "'Tail', which is not here"},
      {"clip: {poses: {2: {Box: 5}}}", "no time within"},
      {"clip: {poses: {0: {Box.Diary.glwo: 5}}}", "names no field"},
      {"graph: {states: {A: {next: B}}}", "no state 'B'"},
      {"graph: {states: {A: {next: {to: A, when: x > 1}}}}", "no parameter 'x'"}};
  // Doubled braces are literal ones in fmt, so each case lands inside an Animator whose object has
  // Box as its sole child.
  for (const auto& [fields, cause] : cases) {
    EXPECT_THAT([&] { Spawn(fmt::format("{{children: {{Box: }}, Animator: {{{}}}}}", fields)); },
                ThrowsMessage<DataError>(HasSubstr(cause)));
  }
}

TEST_F(Animation, AHeadFollowsItsTargetWithinItsLimitAndEasesBack) {
  const auto look = Spawn<HeadLook>("{HeadLook: {head: {at: [0, 1, 0]}, target: {at: [5, 1, -1]}, maxAngle: 60}}");
  Pass(3);
  // The target lies about 101 degrees to the side, so the head stops at its limit of 60.
  EXPECT_THAT(look->head->Forward(), IsNear(YawDirection(60), 0.01f));
  // A target at the head itself gives no direction to look in; this must not spoil the rotation
  // that later eases back.
  look->target->SetPosition(look->head->Position());
  Pass(1);
  look->target = nullptr;
  Pass(3);
  EXPECT_THAT(look->head->Forward(), IsNear(kForward, 0.01f));
}

struct Timelines : Animation {
  Timelines() {
    content.Add("Sounds/Try", "{asset: Sound, tones: {length: 9}}");
    player = Spawn<TimelinePlayer>(R"(
      Diary:
      children: {Lamp: , Smoke: {active: false}, Door: {at: [4, 0, 0]}}
      TimelinePlayer:
        timeline:
          length: 4
          animation: {Star: {at: 1, lasts: 2, clip: Try/Hop, moveTo: Door}, Nobody: {clip: Try/Hop}}
          activation: {Lamp: [{at: 1, lasts: 1}, 3]}
          control: {Smoke: {at: 1, lasts: 2}}
          audio: {Voice: {at: 1, sound: Sounds/Try}}
          signals: {0: Diary.Note(first), 4: Diary.Note(last)})");
    SpawnPuppet();
    player->Play();
    // Binding comes after Play, so a track has to take up its actor late. Nobody stays unbound and
    // must do no harm.
    player->Bind("Star", animator->Object());
  }

  bool Shows(const char* name) const { return player->Object().Find(name)->IsActive(); }

  Ref<TimelinePlayer> player;
};

TEST_F(Timelines, PlayEveryKindOfTrackOnWhatIsBoundAndHoldTheEnd) {
  Pass(0.5);
  EXPECT_FALSE(Shows("Lamp") || Shows("Smoke"));
  Frames(61);
  EXPECT_TRUE(Shows("Lamp") && Shows("Smoke"));
  // Half a second into Star's 2 s, a quarter of the way: 1 of the 4 units to Door and 2 of Hop's 8
  // up.
  EXPECT_THAT(box->Position(), IsNear({1, 2, 1}, 0.01f));
  player->SetAudioMuted(true);
  EXPECT_TRUE(player->GetComponent<AudioSource>()->IsPlaying() && player->GetComponent<AudioSource>()->mute);
  Pass(5);
  // Lamp's second entry has no length and lasts to the end, which is held; Smoke was over at 3 s.
  EXPECT_TRUE(Shows("Lamp") && !Shows("Smoke") && !player->IsPlaying());
  EXPECT_THAT(box->Position(), IsNear({4, 8, 1}));
  EXPECT_EQ(player->GetComponent<Diary>()->notes + diary->notes, "first last hop ");

  player->Object().SetActive(false);
  Frames();
  // Disabling the player lets go of the pose, so the height goes, but the actor remains at Door.
  EXPECT_THAT(box->Position(), IsNear({4, 0, 1}));
}

TEST_F(Timelines, SkippingKeepsTheSignalsAndDropsTheSounds) {
  player->SkipTo(99);
  Frames();
  // Skipping past the end stops at the end and still raises both signals, so what hangs on them is
  // not lost.
  EXPECT_EQ(player->GetComponent<Diary>()->notes, "first last ");
  EXPECT_FALSE(player->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_THAT(animator->Object().Position(), IsNear({4, 0, 0}));
}

}  // namespace
}  // namespace engine
