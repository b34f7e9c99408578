/*
 * Holds the debt in a saved number that a single routine works off, one coin at a time.
 */
#include "game/progression/daily/score_payout.h"

#include "game/core/coroutine_manager.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/saved.h"
#include "game/core/saved/userprefs.h"

namespace game {
namespace {

const Saved<int> owed("DailyScoreOwed", 0);
PerRun<RoutineHandle> payment;

/// The wallet's counter is in the gameplay scene; between scenes the coin goes straight to the saved purse.
void AddCoin() {
  // Read afresh for every coin, so a sum added by Pay during a payment is paid by the same
  // routine.
  owed = owed - 1;
  if (const Ref<EconomyManager> wallet = EconomyManager::Existing()) return wallet->AddCoins(1);
  Userprefs::SaveCurrency(std::floor(Userprefs::GetCurrency()) + 1);
}

Routine PayOwed() {
  co_await Seconds(ScorePayout::kDelay);
  while (owed > 0) {
    AddCoin();
    co_await Seconds(ScorePayout::kCoinSeconds);
  }
}

}  // namespace

void ScorePayout::Pay(int coins) {
  if (coins <= 0) return;
  owed = owed + coins;
  Userprefs::SavePrefs();
  PayWhatIsOwed();
}

void ScorePayout::PayWhatIsOwed() {
  // The IsPaying test keeps two routines from working off the same debt at once.
  if (owed > 0 && !IsPaying()) *payment = CoroutineManager::Instance().StartManagedCoroutine(PayOwed());
}

int ScorePayout::Owed() { return owed; }

bool ScorePayout::IsPaying() { return payment->IsRunning(); }

}  // namespace game
