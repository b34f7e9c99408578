/*
 * Feeds thousands of damaged texts to the readers of stored and downloaded data: the key-value
 * file, the campaign, the download time and the user's settings. A seeded mutator damages a good
 * text, the reader must then refuse it in its own way or give a usable result, and the damaged
 * text is attached to a failure through SCOPED_TRACE. Where a reader may refuse its input, the
 * test first proves the good text readable or counts the accepted ones, so that a reader refusing
 * everything would not pass.
 */
#include <random>

#include "engine/device/settings.h"
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/custom_player_prefs.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using namespace testing;

/// Seeded damage to a text: flipped and dropped bytes, repeated stretches, and the marks that its reader splits on.
class Mutator {
 public:
  // The same seed gives the same run of damage with the same standard library, so a failure can be
  // repeated.
  explicit Mutator(std::uint32_t seed) : chance_(seed) {}

  // Makes one to six edits, each on the result of the one before. An earlier edit may have emptied
  // the text, and then the position is 0, because Pick needs a low end no greater than its high
  // end.
  std::string Damage(std::string text) {
    for (int times = Pick(1, 6); times > 0; --times) {
      const std::size_t at = text.empty() ? 0 : Pick(0, static_cast<int>(text.size()) - 1);
      switch (Pick(0, 5)) {
        case 0:
          if (!text.empty()) text[at] = static_cast<char>(Pick(0, 255));
          break;
        case 1:
          // The length may reach past the end, as erase stops there; only the position has to lie
          // within the text.
          text.erase(at, Pick(1, 40));
          break;
        case 2:
          // substr makes a copy, so the insertion does not read from the string it is changing.
          // Repeated stretches are what produce duplicate keys and entries.
          text.insert(at, text.substr(at, Pick(1, 60)));
          break;
        case 3:
          // Whole marks go in because single random bytes would seldom spell a separator or a type
          // name.
          text.insert(at, std::string(kMarks[Pick(0, std::size(kMarks) - 1)]));
          break;
        case 4:
          text.insert(at, 1, static_cast<char>(Pick(0, 255)));
          break;
        default:
          // Cuts off the tail as an interrupted write would; at position 0 nothing is left for the
          // edits that follow.
          text.resize(at);
      }
    }
    return text;
  }

 private:
  // Mixes the separators and type names of the key-value file with JSON and YAML punctuation and
  // awkward numbers: -2147483649 is one below the smallest 32-bit integer, and 1e999 is too large
  // for a double.
  static constexpr std::string_view kMarks[] = {" : ",
                                                " ; ",
                                                ":",
                                                ";",
                                                "\\",
                                                "\\:",
                                                "{",
                                                "}",
                                                "[",
                                                "]",
                                                "\"",
                                                ",",
                                                "\n",
                                                "\n  ",
                                                "- ",
                                                "&a",
                                                "*a",
                                                "!!int",
                                                "-1",
                                                "0",
                                                "1e999",
                                                "-2147483649",
                                                "99999999999999999999",
                                                "nan",
                                                "null",
                                                "true",
                                                "System.Int32",
                                                "System.Single",
                                                "System.Boolean",
                                                "System.String",
                                                "\"refresh_rate\": ",
                                                "\"game_ad1\"",
                                                "\xff\xfe"};

  // Both ends can be drawn, so callers pass the size less one for an index.
  int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }

  // Moves on with each draw, so the text of a given round depends on the rounds before it.
  // Replaying a single failure means running the loop from its start.
  std::mt19937 chance_;
};

constexpr int kTries = 20000;

struct ReaderFuzz : support::EngineTest {};

TEST_F(ReaderFuzz, TheKeyValueFileReadsAnyDamageIntoATableThatWritesBackTheSame) {
  // The entries bring in each stored type, plus keys and values holding the characters that must
  // be escaped, one of them a trailing backslash.
  const std::map<std::string, CustomPlayerPrefs::Value> table = {{"adClicked_com.example.ducks", true},
                                                                 {"cpGame0_ic_tex_com.example.ducks", "iVBORw0K=="},
                                                                 {"cpGame0_ic_tex_com.example.ducks_w", 128},
                                                                 {"ratio", 0.5f},
                                                                 {"a:b;c\\", std::string("x : y ; z")}};
  const std::string good = CustomPlayerPrefs::Serialize(table);
  Mutator mutator(7);
  for (int i = 0; i < kTries; ++i) {
    const std::string damaged = mutator.Damage(good);
    SCOPED_TRACE(damaged);
    // Declared outside the macro, which wraps its statement in a block of its own.
    std::map<std::string, CustomPlayerPrefs::Value> read;
    ASSERT_NO_THROW(read = CustomPlayerPrefs::Deserialize(damaged));
    // An entry of unknown type reads as an empty value with no type to write back, so it is left
    // out of the comparison.
    std::erase_if(read, [](const auto& entry) { return std::holds_alternative<std::monostate>(entry.second); });
    // Compares with what was read and not with the original table: damage may change the content,
    // but what the reader accepted must survive being written and read again.
    ASSERT_EQ(CustomPlayerPrefs::Deserialize(CustomPlayerPrefs::Serialize(read)), read);
  }
  log.TakeErrors();
}

TEST_F(ReaderFuzz, ACampaignFileOfAnyShapeGivesACampaignOfCompleteAdsOrNone) {
  const nlohmann::json ad = {{"title", "Ducks Afloat"},
                             {"desc", "Ducks!"},
                             {"url", "https://example.com/d"},
                             {"bundleid", "com.example.ducks"},
                             {"icon", "http://127.0.0.1/d.png"},
                             {"promo1", "http://127.0.0.1/p.png"},
                             {"promo2", ""}};
  const std::string good = nlohmann::json{
      {"refresh_rate", "24"},
      {"playstore",
       {{"game_ad1", ad},
        {"game_ad2", ad},
        {"cp_category", "game_ad2"},
        {"cp_overall", "game_ad1"},
        {"cp_backfill",
         "game_ad1"}}}}.dump(1);
  // Without this, a reader that refused even the good text would go through the loop on null
  // results alone.
  ASSERT_NE(CampaignParser::ExtractCampaignData(good, PublishingStores::Playstore), nullptr);
  Mutator mutator(11);
  int whole = 0;
  for (int i = 0; i < kTries; ++i) {
    const std::string damaged = mutator.Damage(good);
    SCOPED_TRACE(damaged);
    std::shared_ptr<CPCampaignInfo> campaign;
    ASSERT_NO_THROW(campaign = CampaignParser::ExtractCampaignData(damaged, PublishingStores::Playstore));
    // Null is a proper answer to damage; the checks below concern only the campaigns that were
    // accepted.
    if (!campaign) continue;
    ++whole;
    // Damage may cost a campaign some of its ads, but those it keeps must be complete.
    for (const auto& kept : campaign->cp_game_ads) EXPECT_TRUE(kept->IsReadyToUse(false));
    // The backfill slot may now name an ad that is gone, and looking it up must not throw even so.
    ASSERT_NO_THROW(campaign->GetBackfillCP());
  }
  EXPECT_GT(whole, 0);  // Some damage leaves a readable campaign, so the reader was reached past its first checks.
  log.TakeErrors();
}

TEST_F(ReaderFuzz, ADownloadTimeOfAnyTextIsReadOrRefused) {
  const std::string good = DownloadTimeText(engine::Clock::UtcNow());
  ASSERT_TRUE(ParseDownloadTime(good));
  Mutator mutator(13);
  for (int i = 0; i < kTries; ++i) {
    const std::string damaged = mutator.Damage(good);
    SCOPED_TRACE(damaged);
    // The result is not compared, since a changed digit can still give a valid, though different,
    // time.
    ASSERT_NO_THROW(ParseDownloadTime(damaged));
  }
}

TEST_F(ReaderFuzz, TheUsersSettingsFileIsTakenOrRefusedWithItsPlace) {
  const engine::Node& defaults = content.Get("Settings");
  // Nested maps in both YAML styles, a list, numbers and a quoted string give the damage different
  // structures to break.
  const std::string good =
      "log: {toFile: false}\nads:\n  units: {banner: b}\n  testDevices: [A, B]\ncrossPromotion:\n  timeout: 3\n"
      "remote:\n  iAdDelay: 12.5\n  cpGame: -1\n  noAdInterval: 1\ntestMode: {unlockLevelPassword: \"1\"}\n";
  Mutator mutator(17);
  int taken = 0;
  for (int i = 0; i < kTries; ++i) {
    const std::string damaged = mutator.Damage(good);
    SCOPED_TRACE(damaged);
    try {
      // Parsing and taking over are both inside the try, as either may refuse the text. An
      // exception of a type other than DataError is not caught and fails the test.
      engine::Settings::Use(defaults, engine::Node::Parse(damaged, "settings.yaml"));
      ++taken;
      // Reads the values back, so that damage accepted above but of the wrong shape comes to light
      // here as a DataError.
      for (const char* path : {"log.toFile", "crossPromotion.timeout", "remote.iAdDelay", "ads.units.banner"}) {
        engine::Settings::Get(path).Text();
      }
      engine::Settings::Get("ads.testDevices").Items();
    } catch (const engine::DataError& refused) {
      // The error has to name the user's file, so that a bad value is not blamed on the defaults.
      EXPECT_EQ(refused.file, "settings.yaml") << refused.what();
    }
  }
  EXPECT_GT(taken, 0);
  // The settings are shared through static calls, so the defaults are put back with an empty user
  // file before another test reads them.
  engine::Settings::Use(defaults, engine::Node());
}

}  // namespace
