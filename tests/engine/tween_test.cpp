/*
 * Runs tweens and sequences on a box and a sign, moves time on by set amounts, and compares the
 * values reached with ones worked out by hand. The callbacks add letters to one shared string, so
 * a single comparison shows which of them ran, how often and in what order. A tween starts by
 * itself once built, so a test needs its handle only to steer it later.
 */
#include "engine/scene/tweens.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;
using support::IsNear;

struct Sign : Component {
  std::string text;
  float alpha = 1;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = value; }
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
};

struct Tweens : support::EngineTest {
  // Declared before `sign`, whose initializer adds a component to this object.
  Ref<SceneObject> box = SceneObject::Create("Box");
  Ref<Sign> sign = box->AddComponent<Sign>();
  std::string story;

  float X() const { return box->Position().x; }
  // Linear, so that a share of the time is the same share of the way and the expected positions
  // can be worked out in the head.
  Tween SlideTo(float x, float seconds) { return tween::Move(box, tween::Axis::X, x, seconds).WithEase(Ease::Linear); }
  std::function<void()> Tell(char what) {
    return [this, what] { story += what; };
  }
};

TEST_F(Tweens, ReadTheirStartWhenTheyBeginSurviveHidingAndEndExactly) {
  const Tween slide = SlideTo(10, 1).Delay(1).OnStart(Tell('s')).OnComplete(Tell('c'));
  Pass(0.5);
  // Still inside the delay, so the slide has to start from 6 and not from 0. After 1.5 s it is
  // half a second under way: 6 + (10 - 6) / 2 = 8. The y of 1 stays, as the slide moves x alone.
  box->SetPosition({6, 1, 0});
  box->SetActive(false);
  Pass(1);
  EXPECT_THAT(box->Position(), IsNear({8, 1, 0}));
  EXPECT_EQ(story, "s");
  Pass(0.5);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(story, "sc");
  EXPECT_FALSE(slide.IsAlive());
}

TEST_F(Tweens, DieSilentlyWithTheirTarget) {
  SlideTo(10, 1).OnComplete(Tell('!'));
  // The sequence belongs to another object, so it outlives the box. The slide inside it ends
  // without its callback, and the sequence still goes on to tell 'o'.
  Sequence(SceneObject::Create("Owner")).Append(SlideTo(5, 1).OnComplete(Tell('!'))).AppendCallback(Tell('o'));
  box->Destroy();
  Pass(2);
  EXPECT_EQ(story, "o");
}

TEST_F(Tweens, FollowGameTimeUnlessMarked) {
  Clock::SetTimeScale(0);
  SlideTo(10, 1);
  tween::Fade(sign, 0, 1).InRealTime();
  Pass(0.5);
  EXPECT_EQ(X(), 0);
  // A fade with no ease set has covered three quarters of the way at half time, which leaves 0.25;
  // a linear one would leave 0.5.
  EXPECT_NEAR(sign->alpha, 0.25f, 1e-4f);
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenWhenCompletedAtOnce) {
  // The callback 'a' is prepended first and the interval then goes before it. So 'a' and 'b' come
  // at 1 s, the slide runs from 1 to 2, the joined scale from 1 to 3 with 'c' at its end, 'd'
  // comes at 4 after the interval, and the slide back ends at 5 with 'e'.
  const auto build = [&] {
    return Sequence(box)
        .AppendCallback(Tell('b'))
        .Append(SlideTo(4, 1))
        .Join(tween::Scale(box, 3, 2).OnComplete(Tell('c')))
        .AppendInterval(1)
        .AppendCallback(Tell('d'))
        .Append(SlideTo(0, 1))
        .PrependCallback(Tell('a'))
        .PrependInterval(1)
        .OnComplete(Tell('e'));
  };
  EXPECT_NEAR(build().Duration(), 5, 1e-4f);
  Pass(1.5);
  EXPECT_NEAR(X(), 2, 1e-3f);
  Pass(3);
  EXPECT_NEAR(X(), 2, 1e-3f);
  Pass(0.5);
  EXPECT_EQ(std::exchange(story, ""), "abcde");

  box->SetPosition({9, 0, 0});
  // Completing at once has to run the same callbacks in the same order and end at 0, though the
  // box now starts from 9.
  build().Complete();
  EXPECT_EQ(story, "abcde");
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, LoopAndYoyo) {
  SlideTo(4, 1).Loops(2, LoopType::Yoyo).OnComplete(Tell('c'));
  Pass(1.25);
  EXPECT_NEAR(X(), 3, 1e-3f);
  Pass(0.75);
  EXPECT_EQ(X(), 0);

  const Tween endless =
      Sequence(box).Append(SlideTo(4, 0.5f)).Append(SlideTo(8, 0.5f)).AppendCallback(Tell('x')).Loops(Tween::kForever);
  // A round takes 1 s, so three are over and the fourth is halfway to 4. That gives 2 because a
  // round starts again from 0; starting from the 8 just reached would give 6.
  Pass(3.25);
  EXPECT_NEAR(X(), 2, 1e-3f);
  EXPECT_EQ(story, "cxxx");
  endless.Kill();

  // The killed tween left the box at 2. The way out is 2, 4, 8 and the way back 8, 4, 2, so 3.5 s
  // is halfway from 4 to 2.
  Sequence(box).Append(SlideTo(4, 1)).Append(SlideTo(8, 1)).Loops(2, LoopType::Yoyo);
  Pass(3.5);
  EXPECT_NEAR(X(), 3, 1e-3f);
}

TEST_F(Tweens, PauseRewindKillAndStartFromAValue) {
  // `From` puts the box at 2 at once, before any time passes. `KeepAlive` lets the finished slide
  // be rewound and restarted below.
  const Tween slide = SlideTo(10, 1).From(2).KeepAlive().OnComplete(Tell('c'));
  EXPECT_EQ(X(), 2);
  Pass(0.5);
  slide.Pause();
  Pass(1);
  EXPECT_NEAR(X(), 6, 1e-3f);
  slide.Play();
  Pass(1);
  slide.Rewind();
  Pass(1);
  EXPECT_EQ(X(), 2);

  slide.Restart();
  Pass(0.25);
  Tween::KillAll(box);
  // The slide was killed a quarter of the way, at 2 + 8 / 4 = 4, so this must neither move the box
  // to 10 nor tell a second 'c'.
  slide.Complete();
  Pass(1);
  EXPECT_NEAR(X(), 4, 1e-3f);
  EXPECT_EQ(story, "c");
}

TEST_F(Tweens, ACallbackMayKillItsOwnSequence) {
  const Sequence sequence(box);
  sequence.AppendCallback([=] { sequence.Kill(); }).AppendCallback(Tell('!')).OnComplete(Tell('!'));
  Frames(2);
  EXPECT_EQ(story, "");
}

TEST_F(Tweens, TextIsTypedByWholeLettersAndKeepsItsTags) {
  tween::Text(sign, "<b>héé</b>!", 1).WithEase(Ease::Linear);
  Pass(0.5);
  // Two of the four visible letters. The closing tag is there although the text has not reached
  // it, and the two-byte é is not cut in half.
  EXPECT_EQ(sign->text, "<b>hé</b>");
  Pass(0.5);
  EXPECT_EQ(sign->text, "<b>héé</b>!");
}

TEST_F(Tweens, RotateTakesTheShortWayAndJumpArcs) {
  box->SetRotation(FromYaw(350));
  tween::Rotate(box, FromYaw(30), 1).WithEase(Ease::Linear);
  tween::Jump(box, {4, 0, 0}, 2, 1, 1);
  // The short way from 350 to 30 is 40 degrees forward, so its middle is 10; the long way round
  // would pass 190. The jump is at its top of 2, halfway to x = 4.
  Pass(0.5);
  EXPECT_THAT(box->EulerAngles(), IsNear({0, 10, 0}, 0.01f));
  EXPECT_THAT(box->Position(), IsNear({2, 2, 0}));
}

TEST_F(Tweens, PunchAndShakeMoveAndEndWhereTheyBegan) {
  tween::Punch(box, tween::Property::Scale, Vec3(0.5f), 1);
  tween::Shake(box, tween::Property::Position, Vec3(1), 1);
  Frames(6);
  EXPECT_THAT(box->LocalScale(), IsNear(Vec3(1.5f)));
  EXPECT_THAT(box->Position(), Not(IsNear(Vec3(0), 0.1f)));
  Pass(1);
  // Compared exactly: no remainder of the swing may stay behind in the scale or the position.
  EXPECT_EQ(box->LocalScale(), Vec3(1));
  EXPECT_EQ(box->Position(), Vec3(0));
}

}  // namespace
}  // namespace engine
