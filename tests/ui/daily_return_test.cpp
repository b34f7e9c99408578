/*
 * Plays the daily gift, the daily opening and its tap game through the driver, and checks coins,
 * preferences and texts. Preferences outlive a `quit`, so a test sets up a past by writing them,
 * or by playing one day and launching again on another. The clock is set before the launch that
 * should see it. DailyReturn works on the menu's own calendar, while IdleCalendar builds a small
 * reward panel and gives it a RewardManager directly. The 50 in the coin sums is the starting cash
 * from InterfaceTest's GameData.
 */
#include "engine/content/content.h"
#include "game/core/coroutine_manager.h"
#include "game/progression/daily/daily_reward.h"
#include "game/progression/daily/destroy_on_click.h"
#include "game/progression/daily/reward_manager.h"
#include "game/progression/daily/score_payout.h"
#include "game/progression/daily/ui_manager_daily_rewards.h"
#include "interface_fixture.h"

namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DailyReturn : public support::InterfaceTest {
 protected:
  /// To the menu on that morning, before anything of the opening has begun.
  void OpenMenuOn(const std::string& day) {
    Do(fmt::format("clock {}T09:00:00\nlaunch\nuntil button OnClickPlayBtn", day));
  }

  bool ShowsOpening() { return std::ranges::count(Texts(), "A new day!") > 0; }

  static int Coins() { return static_cast<int>(Userprefs::GetCurrency()); }

  /// Claims through the menu's calendar, and tells what it offered first.
  std::string ClaimToday() {
    // The offer is read before the claim, since claiming may move the text on to the next gift.
    // Where the button takes no tap the claim is skipped, so a second visit on one day returns its
    // offer and pays nothing instead of failing.
    Tap("EnableRewardPanel");
    const std::string offered = FindComponent<DailyReward>(Include::Hidden)->rewardText->text;
    if (CanTap("ClaimReward")) Do("tap ClaimReward\nwait 2.5");
    return offered;
  }

  /// Waits for the tap game, taps whatever flies past `taps` times, and waits for the result, which waits for the
  /// player.
  int PlayTapGame(int taps) {
    // Returns with the score still uncollected: the caller taps AddCoinsToEconomy itself, and so
    // decides what interrupts the payout.
    Do("until button OnPointerDown 15");
    for (int tap = 0; tap < taps; ++tap) Do("until button OnPointerDown 2\ntap OnPointerDown\nwait 0.3");
    // The last `until` has no time to wait, so it fails unless the button is still there after
    // three seconds.
    Do("until button AddCoinsToEconomy 15\nwait 3\nuntil button AddCoinsToEconomy 0");
    return *DestroyOnClick::score;
  }
};

TEST_F(DailyReturn, TheCalendarPaysOneGiftADayAndStartsAgainAfterADayMissed) {
  // An opening dated far in the future keeps the opening and its tap game from playing, so that
  // the calendar alone changes the coins.
  Do("set-pref LastOpeningDate string 2099-01-01T00:00:00");
  const auto day = [this](const std::string& date) {
    OpenMenuOn(date);
    // Measuring the difference within one launch keeps earlier gifts out of the sum.
    const int before = Coins();
    const std::string offered = ClaimToday();
    const int paid = Coins() - before;
    Do("quit");
    return std::pair(offered, paid);
  };
  EXPECT_EQ(day("2027-03-01"), std::pair(std::string("50"), 50));
  EXPECT_EQ(day("2027-03-02"), std::pair(std::string("100"), 100));
  // The second visit on the 2nd already offers the third gift, 150, but pays 0. With no claim on
  // the 3rd, the visit on the 4th starts over at 50 and leaves LastClaimedDay at 1.
  EXPECT_EQ(day("2027-03-02"), std::pair(std::string("150"), 0)) << "once a day";
  EXPECT_EQ(day("2027-03-04"), std::pair(std::string("50"), 50)) << "the 3rd was missed";
  EXPECT_EQ(Pref("LastClaimedDay"), 1);
  EXPECT_EQ(Pref("LastClaimedDate"), "2027-03-04");
  EXPECT_THAT(log.Lines(), Contains("Rewards have been reset"));
}

TEST_F(DailyReturn, AFinishedRunWaitsForADayMissedAndADamagedDateCountsAsNoClaim) {
  // Day 7 claimed on the 1st and a visit on the 2nd leave no gap, so the finished run is not reset
  // yet. The balance stays at 50 even after another tap on the button.
  Do("set-pref LastOpeningDate string 2099-01-01T00:00:00\nset-pref LastClaimedDay int 7");
  Do("set-pref LastClaimedDate string 2027-03-01");
  OpenMenuOn("2027-03-02");
  EXPECT_EQ(ClaimToday(), "All rewards have been claimed!");
  Do("tap ClaimReward");
  EXPECT_EQ(Coins(), 50);
  EXPECT_THAT(log.Lines(), Contains("All rewards have been claimed"));

  // The date is in a form the calendar cannot read. The same day 7 that was finished a moment ago
  // no longer blocks a claim.
  Do("quit\nset-pref LastClaimedDate string 01/03/2027");
  OpenMenuOn("2027-03-02");
  Tap("EnableRewardPanel");
  EXPECT_TRUE(CanTap("ClaimReward"));
}

TEST_F(DailyReturn, TheCountdownRunsToMidnightAndTodaysClaimAddsASecond) {
  // From 21:30 to midnight is 2 h 30 min; the seconds spent launching bring the text down to 02:29
  // and something, hence the check of the prefix alone.
  Do("set-pref LastOpeningDate string 2099-01-01T00:00:00\nclock 2027-03-01T21:30:00\nlaunch");
  Tap("EnableRewardPanel");
  const Ref<DailyReward> calendar = FindComponent<DailyReward>();
  EXPECT_THAT(calendar->remainingTimeText->text, HasSubstr("02:29:"));
  calendar->UpdateRemainingTime();
  // No driver command runs between the two readings, so the second of difference comes from the
  // claim and not from time passing.
  const auto unclaimed = calendar->remainingTime;
  calendar->ClaimReward();
  calendar->UpdateRemainingTime();
  EXPECT_EQ(calendar->remainingTime - unclaimed, std::chrono::seconds(1));
  EXPECT_EQ(DailyReward::FormatTimeSpan(std::chrono::hours(5) + std::chrono::minutes(4) + std::chrono::seconds(3)),
            "05:04:03");
}

TEST_F(DailyReturn, TheOpeningPlaysTwentyFourHoursAfterTheLastAndNotBefore) {
  OpenMenuOn("2027-03-01");
  Do("wait 10");
  EXPECT_FALSE(ShowsOpening()) << "a first run only remembers the time";
  const std::string first = Pref("LastOpeningDate");

  EXPECT_THAT(first, HasSubstr("2027-03-01T09:00:"));

  // Launching takes a few seconds, which the clocks below allow for.
  Do("quit\nset-pref LastOpeningDate string 2027-03-01T09:00:00+00:00\nclock 2027-03-02T08:58:57\nlaunch");
  Do("until button OnClickPlayBtn\nwait 10");
  EXPECT_FALSE(ShowsOpening()) << "23 h 59 min";
  EXPECT_EQ(Pref("LastOpeningDate"), "2027-03-01T09:00:00+00:00");

  // Three seconds before the 24 hours are full, so the launch itself carries the clock past
  // 09:00:00. The play button is reached first and then stops taking taps; at 5 seconds nothing
  // shows, at 6.2 the opening does.
  Do("quit\nclock 2027-03-02T08:59:57\nlaunch\nuntil button OnClickPlayBtn\nwait 5");
  EXPECT_FALSE(ShowsOpening()) << "it waits twice three seconds";
  EXPECT_FALSE(CanTap("OnClickPlayBtn")) << "and takes no touches meanwhile";
  Do("wait 1.2");
  EXPECT_TRUE(ShowsOpening());
  EXPECT_THAT(std::string(Pref("LastOpeningDate")), HasSubstr("2027-03-02T09:00:"));
  Do("until button OnPointerDown 10");

  // The clock is not set again and runs on from the step before, so the stored time is checked to
  // the hour and not to the minute.
  Do("quit\nset-pref LastOpeningDate string \"1 March 2027\"\nlaunch\nuntil button OnClickPlayBtn\nwait 10");
  EXPECT_FALSE(ShowsOpening()) << "an unreadable date counts as a first run";
  EXPECT_THAT(std::string(Pref("LastOpeningDate")), HasSubstr("2027-03-02T09:"));
}

TEST_F(DailyReturn, DecemberRaisesTheSeasonalPopupOnceARun) {
  // Four cases: a first launch in December, a second launch that raises the popup, the scene
  // opened again within that launch, and a launch on the last day of November.
  Do("clock 2027-12-05T09:00:00\nlaunch\nuntil button OnClickPlayBtn\nwait 3");
  EXPECT_FALSE(CanTap("OnClickNotNowBtn")) << "not on the very first run";
  Do("quit\nlaunch\nuntil button OnClickNotNowBtn\ntap OnClickNotNowBtn");
  Do("open GamePlay\nuntil button OnClickPlayBtn\nwait 3");
  EXPECT_FALSE(CanTap("OnClickNotNowBtn"));
  Do("quit\nclock 2027-11-30T09:00:00\nlaunch\nuntil button OnClickPlayBtn\nwait 3");
  EXPECT_FALSE(CanTap("OnClickNotNowBtn"));
}

TEST_F(DailyReturn, TheTapGamePaysItsScoreOnceWhateverComesBetween) {
  // 25 hours before the menu opens, so the opening plays and leads into the tap game.
  Do("set-pref LastOpeningDate string 2027-02-28T08:00:00");
  OpenMenuOn("2027-03-01");
  const int score = PlayTapGame(6);
  EXPECT_GT(score, 0);
  EXPECT_THAT(Texts(), Contains(std::to_string(score)));
  // After 1.25 seconds the payout is still under way when the scene is left. The sum must be
  // neither lost nor paid twice.
  Do("tap AddCoinsToEconomy\nwait 1.25\nopen GamePlay\nuntil button OnClickPlayBtn\nwait 3");
  EXPECT_EQ(Coins(), 50 + score) << "leaving the scene";

  Do("quit\nclock 2027-03-02T10:00:00\nlaunch");
  const int second = PlayTapGame(8);
  Do("tap AddCoinsToEconomy\nwait 1.25\nquit");
  // Quitting during the payout leaves the debt in the preferences, and the next launch settles it.
  // Afterwards both the debt and the score must be 0, or a later launch would pay again.
  EXPECT_GT(Pref("DailyScoreOwed"), 0);
  Do("launch\nuntil button OnClickPlayBtn\nwait 4");
  EXPECT_EQ(Coins(), 50 + score + second) << "quitting";
  EXPECT_EQ(ScorePayout::Owed(), 0);
  EXPECT_EQ(*DestroyOnClick::score, 0);
}

TEST_F(DailyReturn, ATapScoresByTagAndABombTakesPointsButNeverBelowNothing) {
  Do("set-pref LastOpeningDate string 2027-02-28T08:00:00");
  OpenMenuOn("2027-03-01");
  Do("until button OnPointerDown 15");
  EXPECT_EQ(*DestroyOnClick::score, 0) << "each game starts afresh";
  const auto pool = [] { return FindComponents<DestroyOnClick>(Include::Hidden).size(); };
  EXPECT_EQ(pool(), 15u);
  const Ref<DestroyOnClick> flyer = FindComponent<DestroyOnClick>();
  // The third value is the running total: 0 + 2 = 2, 2 + 6 = 8, 8 - 5 = 3, then 3 - 5 stops at 0
  // instead of -2, and 0 + 5 = 5. A scored tap switches the flyer off, so it is switched on again
  // before the next one.
  for (const auto& [tag, points, score] :
       {std::tuple("BlueStar", 2, 2), {"Yellow", 6, 8}, {"TntBomb", -5, 3}, {"TntBomb", -5, 0}, {"RedLines", 5, 5}}) {
    flyer->Object().tag = tag;
    flyer->Object().SetActive(true);
    flyer->OnPointerDown(Vec2(540, 900));
    EXPECT_EQ(*DestroyOnClick::score, score) << tag;
    EXPECT_FALSE(flyer->Object().IsActiveSelf());
    EXPECT_THAT(Texts(), Contains(points > 0 ? fmt::format("+{}", points) : std::to_string(points)));
  }
  // A tag without a score leaves the flyer active and is logged.
  flyer->Object().tag = "Ribbon";
  flyer->Object().SetActive(true);
  flyer->OnPointerDown(Vec2(540, 900));
  EXPECT_TRUE(flyer->Object().IsActiveSelf());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Tag not defined for object: ")));
  Do("until button AddCoinsToEconomy 15");
  EXPECT_EQ(pool(), 15u) << "nothing is made while it runs";
}

}  // namespace

// Supplies a reward panel with two day marks. The content is registered in the constructor, and
// the tests launch before MakeRoad puts an instance into the running game.
class IdleCalendar : public DailyReturn {
 protected:
  IdleCalendar() {
    driver.Content().Add("Test/Road", R"(
      Canvas: 2
      UIManagerDailyRewards: {RewardPanel: ., rewardText: Score, rewardButton: Claim, ClaimedObjects: [Day1, Day2],
                              remainingTimeText: Time, coinEffectTrail: Trail}
      children:
        Score: {Rect: {at: [0, 300], size: [300, 100]}, Label: {text: "0"}}
        Time: {Rect: {at: [0, 150], size: [300, 100]}, Label: {text: ""}}
        Day1: {active: false, Rect: {at: [-100, 0], size: 80}, Picture: Icons/Tick}
        Day2: {active: false, Rect: {at: [100, 0], size: 80}, Picture: Icons/Tick}
        Claim: {from: Widgets/Button, with: {text: Claim}, Rect: {at: [0, -200]}}
        Trail: {from: Widgets/Flight})");
  }

  Ref<UIManagerDailyRewards> MakeRoad() {
    return Instantiate(Template("Test/Road"))->GetComponent<UIManagerDailyRewards>();
  }
};

TEST_F(IdleCalendar, ClaimsThroughItsManagerPopTheDaysMarkAndFlyTheScoreIn) {
  // Day 1 was claimed the day before the game's default date, 2027-03-01, so the manager carries
  // on with day 2.
  Do("set-pref LastOpeningDate string 2099-01-01T00:00:00\nset-pref LastClaimedDay int 1");
  Do("set-pref LastClaimedDate string 2027-02-28");
  Launch();
  const Ref<UIManagerDailyRewards> road = MakeRoad();
  road->Initialize(nullptr);
  road->OnClaimReward();
  // One error from Initialize and one from OnClaimReward, in that order; taking them out of the
  // log marks them as expected.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("rewardManager passed to Initialize is null.", "rewardManager is null."));
  road->UpdateUI();
  EXPECT_EQ(road->remainingTimeText->text, "00:00:00") << "without a manager";

  const auto manager = std::make_shared<RewardManager>(std::vector<std::string>{"10", "20"});
  road->Initialize(manager);
  EXPECT_TRUE(road->ClaimedObjects[0]->IsActiveSelf());
  EXPECT_FALSE(road->ClaimedObjects[1]->IsActiveSelf());
  *DestroyOnClick::score = 7;
  Do("tap OnClaimReward\nwait 0.2");
  // Looked at 0.2 seconds after the tap, while the mark is still enlarged.
  EXPECT_GT(road->ClaimedObjects[1]->LocalScale().x, 1.3f) << "it pops";
  EXPECT_FALSE(road->rewardButton->interactable);
  EXPECT_EQ(Pref("LastClaimedDay"), 2);
  Do("wait 1.2");
  EXPECT_THAT(road->remainingTimeText->text, HasSubstr("23:59:5"));
  EXPECT_TRUE(road->coinEffectTrail->IsPlaying());
  Do("wait 2");
  // The balance grows by the score of 7 set before the tap, 50 + 7 = 57; the \"20\" listed for the
  // day adds nothing to it.
  EXPECT_EQ(Coins(), 50 + 7) << "what the tap game scored";
  EXPECT_FALSE(road->Object().IsActiveSelf());

  road->OnClaimReward();
  EXPECT_THAT(log.Lines(), Contains("Reward could not be claimed."));
  // The reset goes through the manager, yet the panel's mark disappears too: after Initialize the
  // panel follows its manager without another call from outside.
  manager->ResetRewards();
  EXPECT_FALSE(road->ClaimedObjects[0]->IsActiveSelf());
  EXPECT_EQ(Pref("LastClaimedDate"), "");
}

TEST_F(IdleCalendar, AManagerStartsAFinishedRunAgainAndRefusesAClaimPastItsEnd) {
  Do("set-pref LastClaimedDay int 5\nset-pref LastOpeningDate string 2099-01-01T00:00:00");
  Launch();
  // The list has one entry and the stored day is 5, so the constructor logs the day and starts
  // again from 0.
  RewardManager manager({"10"});
  EXPECT_EQ(manager.GetLastClaimedDay(), 0);
  EXPECT_THAT(log.Lines(), Contains("reward day is 5"));
  EXPECT_TRUE(manager.ClaimReward());
  EXPECT_FALSE(manager.ClaimReward()) << "today is claimed";
  // On the next day the claim is refused for another reason: day 1 of 1 is taken. A refused claim
  // must leave the stored date alone, so it still names the 1st.
  Do("clock 2027-03-02T10:00:00\nwait 0.1");
  EXPECT_FALSE(manager.HasClaimedToday());
  EXPECT_FALSE(manager.ClaimReward()) << "the list is finished";
  EXPECT_EQ(Pref("LastClaimedDate"), "2027-03-01");
}

TEST_F(IdleCalendar, TheRoutineRunnerIsOneAndOutlivesItsScene) {
  Launch();
  CoroutineManager& runner = CoroutineManager::Instance();
  // Comparing addresses shows that asking again, and later opening a scene, gives the same object;
  // the second runner's Ref turns false once its object is gone.
  EXPECT_EQ(&CoroutineManager::Instance(), &runner);
  const Ref<SceneObject> second = SceneObject::Create("Second");
  second->AddComponent<CoroutineManager>();
  Do("open GamePlay\nuntil button OnClickPlayBtn");
  EXPECT_FALSE(second);
  EXPECT_EQ(&CoroutineManager::Instance(), &runner);
}
