/*
 * Sets up the saved preferences on first use and converts older progress to the per-chapter
 * format. Instance creates the object and calls Init, which on a first launch only marks the
 * conversion as done, and on later ones lets Wrapper do it if it is still due. The rest are
 * helpers for timers, consent and test progress.
 */
#include "game/core/saved/userprefs.h"

#include "engine/base/text/time_text.h"
#include "engine/device/settings.h"
#include "game/core/campaign/game_data.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/player/powerups/catalogue/powerups_status_so.h"

namespace game {
namespace {

const Saved<bool> kIsFirstLaunch{"isFirstLauch", true};
const Saved<bool> kWrapDone{"wrapDone"};
const Saved<bool> kConsent{"gdpr_consent", true};

// The last unlocked level is the chapter's final one, not one beyond it. The next chapter is not
// opened here.
void MarkChapterWon(LevelPrefs& levels, int chapter) {
  const int count = LevelSequencer::Sequencer().LevelCount(chapter);
  levels.MarkWon(chapter, count);
  levels.SetChapterCompleteStatus(chapter, true);
  levels.SetLastUnlockLevelIndex(chapter, count);
}

}  // namespace

Userprefs& Userprefs::Instance() {
  static PerRun<Userprefs> instance;
  // The object already exists while Init runs, which matters because SetNewPrefs calls Instance
  // again from inside it.
  if (!instance.Exists()) instance->Init();
  return *instance;
}

void Userprefs::Init() {
  // Copied before the stored flag is cleared, so the rest of this run still knows that it is the
  // first.
  isFirstLaunch = kIsFirstLaunch;
  if (!isFirstLaunch) return Wrapper::Init();
  kIsFirstLaunch = false;
  Wrapper::SetWrapperStatus();
}

int Userprefs::InitialPowerUpCounter() { return PowerupsStatus_SO::Authored().initialPowerUpCounter; }

void Userprefs::SavePrefs() { Preferences::Current().RequestFlush(); }

void Userprefs::SetGameTime(const std::string& key) { Saved<std::string>{key} = NowAsRoundTripText(); }

// Gives the time since the stored moment, or with isInverse the time left until it, negative once
// it has passed. A missing or unreadable entry gives zero, and setIfNull then starts the timer
// from now.
std::chrono::milliseconds Userprefs::GetGameTime(const std::string& key, bool setIfNull, bool isInverse) {
  const std::optional<UtcTime> stored = ParseRoundTripText(Saved<std::string>(key).Get());
  if (stored) return isInverse ? *stored - Clock::UtcNow() : Clock::UtcNow() - *stored;
  if (setIfNull) SetGameTime(key);
  return {};
}

void Userprefs::LevelDirectPlay() {
  if (isFirstLaunch && PlayFrstLaunch) ShowMainMenu = false;
}

// Opens every level without marking it won, where SetCompleteValues marks both.
void Userprefs::SetTestValues() {
  if (!isTest) return;
  const LevelSequencer& sequencer = LevelSequencer::Sequencer();
  for (int chapter = 0; chapter < std::ssize(sequencer.chapters); ++chapter) {
    levelPrefs.SetChapterLockStatus(chapter, true);
    for (int level = 1; level <= sequencer.LevelCount(chapter); ++level)
      levelPrefs.SetLevelLockStatus(chapter, level, true);
  }
}

void Userprefs::SetCompleteValues() {
  if (!isTest) return;
  for (int chapter = 0; chapter < std::ssize(LevelSequencer::Sequencer().chapters); ++chapter)
    MarkChapterWon(levelPrefs, chapter);
}

bool Userprefs::GDPRConsent() const { return kConsent; }

void Userprefs::SaveGDPRConsent(bool consent) {
  GDPRConsentStatus = consent;
  kConsent = consent;
}

void Userprefs::SetGDPRConsent(int value) {
  // 1 and 3 mean consent, 0 and 2 mean none. Any other value leaves the status as it was, but is
  // still remembered below.
  if (value >= 0 && value <= 3) GDPRConsentStatus = value == 1 || value == 3;
  GDPRConsentValue = value;
}

std::string Userprefs::ANDROID_RATEUS_LINK() {
  return Settings::Get("store.detailsLink").Text() + Settings::Get("store.packageId").Text();
}

void Userprefs::Wrapper::Init() {
  if (GetWrapperStatus()) return Log::Info("OT >> Wrapper Already Done");
  Log::Info("OT >> Wrapper Doing");
  SetNewPrefs();
  // Marked only after the conversion, so one that is cut short runs again at the next start.
  SetWrapperStatus();
}

bool Userprefs::Wrapper::GetWrapperStatus() { return kWrapDone; }

void Userprefs::Wrapper::SetWrapperStatus() { kWrapDone = true; }

// Spends the old running total chapter by chapter. With chapters of 10 levels, a total of 13
// completes chapter 0, then marks 3 levels won in chapter 1 and makes level 4 its last unlocked.
// An absent total reads as 1.
void Userprefs::Wrapper::SetNewPrefs() {
  LevelPrefs& levels = Instance().levelPrefs;
  int won = levels.totalUnlockedLevels;
  // The chapter count comes from another asset than the levels, and must not exceed the
  // sequencer's, as LevelCount throws past the end.
  for (int chapter = 0; chapter < GameData::Data().totalChapters && won > 0; ++chapter) {
    const int count = LevelSequencer::Sequencer().LevelCount(chapter);
    if (won >= count) {
      MarkChapterWon(levels, chapter);
    } else {
      levels.MarkWon(chapter, won);
      levels.SetLastUnlockLevelIndex(chapter, won + 1);
    }
    // Runs for each chapter reached, so the last call leaves the player in the furthest one.
    levels.MoveTo(chapter, levels.GetLastUnlockLevelIndex(chapter));
    won -= count;
  }
}

}  // namespace game
