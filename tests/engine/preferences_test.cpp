/*
 * Checks that saved preferences outlive restarts, kills, a full disk and a damaged file, and that
 * user settings are laid over the defaults. The fixture runs the engine over one temporary folder.
 * Launch starts it again in the ordinary way, while KillAndLaunch first abandons the run, so that
 * only what had already reached the file can be read back. The kill test goes further and ends a
 * real child process in the midst of its writing.
 */
#include "engine/device/preferences.h"

#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/device/settings.h"
#include "support/engine_fixture.h"
#include "support/process.h"

namespace engine {
namespace {

using namespace testing;

/// While it lives no file can grow past that size, as on a full disk.
class FullDisk {
 public:
  // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
  // with an error that the code under test can handle.
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, as an ordinary process could not raise
    // it again afterwards.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes back before the handler does. The other way round, a write still under way
    // could raise the signal with its default action in force.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

// The folder is the first base, so it is there before the engine fixture is built and is removed
// only after that is torn down.
struct SavedData : support::TempFolder, support::EngineTest {
  SavedData() { Launch(); }

  static Preferences& Saved() { return Preferences::Current(); }
  void Launch() { Relaunch({.dataFolder = Path(), .settingsFile = Path() / "settings.yaml"}); }
  void KillAndLaunch() {
    run->Abandon();
    Launch();
  }
};

TEST_F(SavedData, KeepsEachTypeOverARestart) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The é counts as two bytes, which makes 14.
  const std::string awkward("O'Hara\0é\"; --", 14);
  Saved().SetInt("level", -7);
  Saved().SetFloat("whole", 3);
  Saved().SetFloat("tenth", 0.1f);
  Saved().SetString(awkward, awkward);
  Saved().SetString("digits", "12");
  Saved().SetInt("gone", 1);
  Launch();
  Saved().Delete("gone");
  Launch();
  EXPECT_EQ(Saved().GetInt("level"), -7);
  EXPECT_EQ(Saved().GetFloat("whole"), 3);
  EXPECT_EQ(Saved().GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Saved().GetString(awkward), awkward);
  // The text "12" is not turned into a number: asking for the wrong type gives the default.
  EXPECT_EQ(Saved().GetInt("digits", 5), 5);
  EXPECT_FALSE(Saved().Has("gone"));
}

TEST_F(SavedData, IsFlushedAtEveryMomentThatMatters) {
  content.Add("Scenes/Empty", "");
  // The flag says whether the value should survive a kill right after the moment. The paused case
  // shows that the five seconds are real time, not game time.
  const std::tuple<const char*, std::function<void()>, bool> cases[] = {
      {"a second", [&] { Pass(1); }, false},
      {"five seconds, paused", [&] { Clock::SetTimeScale(0), Pass(5); }, true},
      {"asked, frame not over", [&] { Saved().RequestFlush(); }, false},
      {"asked", [&] { Saved().RequestFlush(), Frames(); }, true},
      {"focus lost", [&] { run->LoseFocus(); }, true},
      {"minimised", [&] { run->SetInBackground(true); }, true},
      {"scene change", [&] { SceneManager::Load("Empty"), Frames(); }, true},
  };
  for (const auto& [name, moment, kept] : cases) {
    // Each case saves under its own name, so a value kept by an earlier case cannot pass for this
    // one.
    Saved().SetInt(name, 1);
    moment();
    KillAndLaunch();
    EXPECT_EQ(Saved().Has(name), kept) << name;
  }
}

TEST_F(SavedData, AFlushAskedForWhileAWriteIsUnderWayIsInTheFileOnceItsFrameIsOver) {
  // Back to back, so that most are asked for while the last is still being written.
  for (int claim = 0; claim < 20; ++claim) {
    Saved().SetInt(fmt::format("claim{}", claim), claim);
    Saved().RequestFlush();
    Frames();
  }
  KillAndLaunch();
  // Had the last request been taken as met by a write that began before it, this claim would be
  // missing.
  EXPECT_EQ(Saved().GetInt("claim19"), 19);
}

TEST_F(SavedData, OnAFullDiskKeepsTheOldDataAndTriesAgain) {
  Saved().SetInt("coins", 1);
  Launch();
  // With no room the write fails at once. With 20,000 bytes it fails part of the way, since the
  // diary alone has 100,000 characters.
  for (const rlim_t room : {rlim_t{0}, rlim_t{20'000}}) {
    const FullDisk full(room);
    Saved().SetInt("coins", 2);
    Saved().SetString("diary", std::string(100'000, 'x'));
    Pass(5);
    // The write can outlast the frame, so wait for it before looking at the log and before the
    // limit is lifted.
    Saved().AwaitWrite();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Saving failed")));
    EXPECT_EQ(ReadSaveFile(Path() / Preferences::kFileName), (SavedValues{{"coins", 1}}));
  }
  // Nothing is set again here, so the values that could not be saved must still be waiting for
  // another try.
  Pass(5);
  KillAndLaunch();
  EXPECT_EQ(Saved().GetInt("coins"), 2);
}

TEST_F(SavedData, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace) {
  for (int i = 0; i < 500; ++i) Saved().SetInt(fmt::format("key{}", i), i);
  run.reset();
  const std::filesystem::path file = Path() / Preferences::kFileName;
  const std::string good = support::ReadFile(file);
  // The last wreck has the right length and a good beginning, so neither shows the damage. The
  // subtraction needs a file of at least 4096 bytes, which is why there are so many keys.
  const std::string wrecks[] = {"", "garbage", good.substr(0, good.size() / 2), good.substr(0, good.size() - 3),
                                good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
  // The count runs along with the suffix, damaged-1 and onwards, so each wreck has to be kept
  // beside the earlier ones.
  for (int number = 1; const std::string& wreck : wrecks) {
    support::WriteFile(file, wreck);
    Launch();
    EXPECT_EQ(Saved().GetInt("key499"), 499) << number;
    EXPECT_THAT(ReadSaveFile(file), SizeIs(500));
    EXPECT_TRUE(support::ReadFile(fmt::format("{}.damaged-{}", file.string(), number++)) == wreck);
    run.reset();
  }
}

TEST_F(SavedData, AKillAtAnyMomentLeavesOneWholeFlush) {
  // End the run before forking: a child gets only the thread that called fork, and both processes
  // would otherwise use the same folder.
  run.reset();
  // Shared memory lets the parent read the child's count after the child is dead. It starts at
  // zero.
  auto* flushed =
      static_cast<volatile int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  for (int round = 0; round < 40; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Preferences saved;
      saved.Open(Path());
      for (int count = saved.GetInt("key0") + 1;; ++count) {
        for (int key = 0; key < 300; ++key) saved.SetInt(fmt::format("key{}", key), count);
        // Told only after the flush is done. A kill between the two leaves the file one count
        // ahead, so the check below allows more but never less.
        if (saved.Flush()) *flushed = count;
      }
    }
    // Makes sure that at least one flush gets through, however slow the machine is.
    if (round == 20) support::Eventually([&] { return *flushed > 0; });
    // The kill comes a little later each round, from 0 up to 39 * 731 = 28,509 microseconds, to
    // hit different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 731));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    Preferences saved;
    saved.Open(Path());
    // A flush gives all 300 keys the same count, so a first and last that differ would mean a mix
    // of two flushes.
    ASSERT_EQ(saved.GetInt("key0"), saved.GetInt("key299"));
    ASSERT_GE(saved.GetInt("key0"), +*flushed);
  }
  EXPECT_GT(+*flushed, 0);
}

TEST_F(SavedData, TheUsersSettingsOverrideTheDefaultsAndMistakesAreTold) {
  content.Add("Settings", "ads: {delay: 10, key: abc, on: true}");
  support::WriteFile(Path() / "settings.yaml", "ads: {delay: 2.5}");
  Launch();
  EXPECT_EQ(Settings::Get("ads.delay").Float(), 2.5f);
  EXPECT_EQ(Settings::Get("ads.key").Text(), "abc");

  for (const char* wrong :
       {"ads:\n  dealy: 1", "ads:\n  delay: soon", "ads:\n  on: 1", "ads:\n  key: [a]", "\nads: 3", "\n]"}) {
    support::WriteFile(Path() / "settings.yaml", wrong);
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<DataError>(HasSubstr("settings.yaml:2: "))) << wrong;
  }
}

}  // namespace
}  // namespace engine
