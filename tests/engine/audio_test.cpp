/*
 * Follows sound from written score to output: parsing and length, playback over real time, samples
 * reaching OpenAL, and the quality of the baked files. Playback is checked without opening
 * speakers, by time alone, so the first test can work out when a clip must end. The last test
 * compares each shipped sound's description with the samples baked from it.
 */
#include <set>

#include "app/app.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "support/engine_fixture.h"
#include "support/process.h"

namespace engine {
namespace {

using namespace testing;

struct Audio : support::EngineTest {
  Audio() {
    content.Add("Sounds/Try",
                "{asset: Sound, entries: {Beep: {tones: {length: 1}}, Scale: {tempo: 60, ring: 1, parts: {instrument: "
                "1, notes: 'C4:.5 Eb4+G4! | _:2'}}}}");
  }
};

TEST_F(Audio, WhetherASourceIsPlayingFollowsRealTime) {
  Clock::SetTimeScale(0);
  const auto source = Spawn<AudioSource>("AudioSource: {clip: Sounds/Try/Beep, playOnEnable: true, pitch: 2}");
  // At pitch 2 the clip of one second lasts 0.5 s, and the time scale of 0 must not slow it. After
  // the pause 0.25 s are left: still playing after 0.2, done after 0.3.
  Pass(0.25);
  EXPECT_NEAR(source->Position(), 0.5f, 0.01f);
  source->Pause();
  Pass(5);
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  Pass(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Pass(0.1);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  // A one-shot must end even on a looping source, whereas Play goes on until the object is
  // disabled.
  source->PlayOneShot(source->clip);
  Pass(0.6);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Pass(9);
  EXPECT_TRUE(source->IsPlaying());
  source->Object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, AScoreGivesNotesAndALength) {
  const auto sound = Content::Load<Sound>("Sounds/Try/Scale");
  // At tempo 60 a beat lasts a second. Notes joined by + start together, ! sets the last field,
  // and the bar line takes no time.
  EXPECT_THAT(sound->parts[0].notes.notes, ElementsAre(FieldsAre(0, 0.5f, 60, false), FieldsAre(0.5f, 0.5f, 63, true),
                                                       FieldsAre(0.5f, 0.5f, 67, true)));
  // Notes for 1 s, a rest of 2 and a ring of 1.
  EXPECT_EQ(sound->Length(), 4);
  content.Add("Sounds/Bad", "{asset: Sound, parts: {instrument: 1, notes: H4}}");
  EXPECT_THROW(Content::Load<Sound>("Sounds/Bad"), DataError);
}

// OpenAL's file writer stands in for a sound card.
TEST_F(Audio, WhatIsPlayedReachesTheSoundCard) {
  const support::TempFolder folder;
  support::WriteFile(folder / "al.conf",
                     fmt::format("[general]\ndrivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile={}",
                                 (folder / "heard.wav").string()));
  // OpenAL Soft reads this variable when it starts up, so it has to be set before the speakers
  // open.
  setenv("ALSOFT_CONF", (folder / "al.conf").c_str(), 1);
  Speakers::Open(app::BakedFolder());
  Spawn("AudioSource: {clip: Sounds/Music/Menu, playOnEnable: true}");
  Frames();
  // The search begins at byte 1000 to pass the file's header, which is not silence. Mixing runs on
  // its own thread, hence the repeated look.
  EXPECT_TRUE(support::Eventually(
      [&] { return support::ReadFile(folder / "heard.wav").find_first_not_of('\0', 1000) != std::string::npos; }));
}

using ShippedSounds = support::EngineTest;

TEST_F(ShippedSounds, AreDistinctEvenAndFreeOfClipsAndClicks) {
  std::set<std::vector<std::int16_t>> heard;
  for (const std::string& name : content.Names("Sounds/*")) {
    if (content.IsPartial(name)) continue;
    SCOPED_TRACE(name);
    const auto sound = Content::Load<Sound>(name);
    const std::vector<std::int16_t> samples = ReadWav(app::BakedFolder() / (name + ".wav"));
    EXPECT_NEAR(samples.size(), sound->Length() * kSampleRate, 2);
    int peak = 0, steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_THAT(peak, AllOf(Gt(1500), Lt(30000)));
    // A loop may jump from its last sample to its first by at most half its steepest inner step,
    // so the seam does not click; other sounds start and end at exactly 0.
    EXPECT_LE(std::abs(samples.front() - (sound->loop ? samples.back() : 0)), sound->loop ? steepest / 2 : 0);
    EXPECT_TRUE(sound->loop || samples.back() == 0);
    // Fails if two names were baked to identical samples.
    EXPECT_TRUE(heard.insert(samples).second);
  }
  EXPECT_FALSE(heard.empty());
}

}  // namespace
}  // namespace engine
