/*
 * Runs the whole game through text commands and checks the wallet's stored balances, its texts and
 * the freezing of time while a panel is open. Preferences set before Launch are the starting
 * balances.
 */
#include "game/core/economy/economy_manager.h"
#include "interface_fixture.h"

namespace {

using namespace game;
using Wallet = support::InterfaceTest;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(Wallet, CountsInWholeNumbersAndNeverReadsBelowZero) {
  Do("set-pref Cash float 12.9");
  Launch();
  EconomyManager& wallet = EconomyManager::Instance();
  wallet.AddCoins(1);
  // The 12.9 is cut to 12 before the coin is added; a kept fraction would give 13.9.
  EXPECT_EQ(Pref("Cash"), 13);
  wallet.ConsumeCoins(80);
  wallet.AddCoins(10);
  // Spending 80 of 13 leaves 0, not a debt of 67, so the next 10 count in full.
  EXPECT_EQ(Pref("Cash"), 10);
  EXPECT_EQ(wallet.CoinAmountText->text, "10");
}

TEST_F(Wallet, WhatAVideoPaysIsStillThereAfterARestart) {
  Launch();
  Do("tap OnClickPlusCoins\nwait 0.5");
  EXPECT_EQ(Do("state")["timeScale"], 0);
  Do("tap GetCoinsByWatchingAd\nwatch-ad\nuntil button OnClickPlayBtn\nwait 6");
  EXPECT_EQ(Do("state")["timeScale"], 1);
  // The game quits without a further wait, so the payment must be stored by the time the play
  // button is back.
  Do("tap OnClickPlusGems\nwait 0.5\ntap GetGemsByWatchingAd\nwatch-ad\nuntil button OnClickPlayBtn\nquit");
  Launch();
  EXPECT_THAT(Texts(), IsSupersetOf({"250", "200"}));
}

TEST_F(Wallet, ATradeNeedsAHundredAndARefusalFadesEvenWhileTheGameIsFrozen) {
  Do("set-pref Gems float 199\nset-pref Cash float 0");
  Launch();
  Do("tap OnClickPlusGems\nwait 0.5\ntap GetGemsBySpendingCoins");
  EXPECT_THAT(Texts(), Contains("Not enough Coins!"));
  // This wait passes with the panel still open and the game's time at 0.
  Do("wait 1.6");
  EXPECT_THAT(Texts(), Not(Contains("Not enough Coins!")));

  Do("tap OnClickPlusCoins\nwait 0.5\ntap GetCoinsBySpendingGems");
  EXPECT_FALSE(CanTap("GetCoinsBySpendingGems"));
  Do("until button OnClickPlayBtn\ntap OnClickPlusCoins\nwait 0.5\ntap GetCoinsBySpendingGems");
  EXPECT_THAT(Texts(), Contains("Not enough Gems!"));
  // One trade went through, 199 - 100 = 99 gems for 200 coins, and the refused second one changed
  // neither.
  EXPECT_EQ(Pref("Cash"), 200);
  EXPECT_EQ(Pref("Gems"), 99);
  Do("tap OnClickNoThanksCoins");
  EXPECT_EQ(Do("state")["timeScale"], 1);
}

}  // namespace
