/*
 * Checks the text forms in which promotion data is kept: the typed key-value table, Base64 and the
 * download time, along with the tracking suffix of store links. Values are written and read back,
 * and the readers are then given damaged text to show what they skip or refuse.
 */
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/cross_promotion_utils.h"
#include "game/services/crosspromotion/custom_player_prefs.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using namespace testing;
using Value = CustomPlayerPrefs::Value;

struct PromotionStore : support::EngineTest {};

TEST_F(PromotionStore, EntriesKeepTheirTypeAndTheirColonsAndSemicolons) {
  const std::map<std::string, Value> table = {
      {"a:b;c", std::string("x : y ; z")}, {"w", 128}, {"ratio", 0.25f}, {"adClicked_B", false}};
  const std::string text = CustomPlayerPrefs::Serialize(table);
  EXPECT_THAT(text, HasSubstr("a\\:b\\;c : x \\: y \\; z : System.String"));
  EXPECT_THAT(text, HasSubstr("adClicked_B : False : System.Boolean"));
  EXPECT_EQ(CustomPlayerPrefs::Deserialize(text), table);
  // Hand-written text shows that the reader takes True and False in other letter cases, though it
  // writes only one.
  EXPECT_EQ(CustomPlayerPrefs::Deserialize("w : 3 : System.Int32 ; b : TRUE : System.Boolean"),
            (std::map<std::string, Value>{{"b", true}, {"w", 3}}));
  EXPECT_THAT(CustomPlayerPrefs::Deserialize(""), IsEmpty());
}

TEST_F(PromotionStore, DamagedEntriesAreSkippedAndTheRestKept) {
  const auto table = CustomPlayerPrefs::Deserialize(
      "good : 1 : System.Int32 ; torn : 2 ; n : many : System.Int32 ; b : maybe : System.Boolean ; "
      "good : 5 : System.Int32 ; odd : x : System.Decimal ; s : fine : System.String");
  // The torn entry has no type, n and b do not parse as theirs, and the second "good" loses to the
  // first. An unknown type keeps its key with an empty value.
  EXPECT_EQ(table, (std::map<std::string, Value>{{"good", 1}, {"odd", Value{}}, {"s", std::string("fine")}}));
}

TEST_F(PromotionStore, Base64RoundTripsAndRefusesWhatIsNotBase64) {
  for (const std::string text : {"", "a", "ab", "abc", "abcd", "\xff\x00\x10"}) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(CrossPromotionUtils::FromBase64(CrossPromotionUtils::ToBase64(bytes)), bytes) << text;
  }
  EXPECT_EQ(CrossPromotionUtils::ToBase64(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");
  // In turn: padding missing, padding in the middle, a foreign character, and padding at the
  // front.
  for (const char* bad : {"TWE", "T=E=", "TW*=", "=TWE"}) EXPECT_EQ(CrossPromotionUtils::FromBase64(bad), std::nullopt);
}

TEST_F(PromotionStore, TheDownloadTimeIsKeptInTicksMarkedAsUniversal) {
  const UtcTime time = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9);
  const std::string text = DownloadTimeText(time);
  // Ticks are 100 nanoseconds counted from the start of year 1, and bit 62 marks the time as
  // universal.
  EXPECT_EQ(std::stoll(text), 639394884000000000 | (std::int64_t{1} << 62));
  EXPECT_EQ(ParseDownloadTime(text), time);
  EXPECT_EQ(ParseDownloadTime("soon"), std::nullopt);
  EXPECT_EQ(OTCrosspromotionsManager::GetTrackingParams("game_ad2"),
            "&referrer=utm_source%3Dcrosspromotion%26utm_medium%3Dapp%26utm_campaign%3Dgame_ad2");
  EXPECT_EQ(OTCrosspromotionsManager::GetTrackingParams(""), "");
}

}  // namespace
