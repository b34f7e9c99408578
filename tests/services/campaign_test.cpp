/*
 * Fetches a promotion campaign end to end from a loopback web server, starting at the test
 * screen's button and ending with the cards on screen. The fixture writes settings that point at
 * the server and serves the pictures; a test serves a campaign document, calls Fetch, and judges
 * the outcome by the event log, the screen texts, the saved file and the server's request counts.
 * The document has to be served before Fetch, which taps the button at once. The parameterised
 * suite spoils the campaign in one way per case and expects an error event, with the built-in
 * entries still on offer.
 */
#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/custom_player_prefs.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/services_fixture.h"

namespace {

using namespace game;
using namespace testing;
using support::LoopbackServer;

// The slashes inside the object's name stay encoded as %2F, and request counts are looked up by
// this same string. The "promos" part has to match the bucket in the fixture's settings.
const std::string kCampaignPath = "/promos/o/CrossPromotion%2Fcp_omragames%2Fcp_omragames_portrait_ads.json?alt=media";

// A picture's bytes may include zeros, so the string is built from the whole range and not from a
// terminated pointer.
std::string Png(engine::Color color) {
  const std::vector<std::uint8_t> bytes = engine::Image({16, 12}, color).EncodePng();
  return {bytes.begin(), bytes.end()};
}

/// The test screen against a campaign on a web server of the test's own.
struct Campaign : support::ServicesTest {
  // Members are built before this body runs, so the server already has an address to write. The
  // doubled braces are fmt's escape for single ones in the YAML.
  Campaign() {
    support::WriteFile(dataFolder / "settings.yaml",
                       fmt::format("crossPromotion: {{host: \"{}\", bucket: promos, timeout: 1}}\n", server.Address()));
    server.Serve("/duck.png", {.body = Png(engine::Color::FromHex(0xFFCB3D))});
    server.Serve("/duck-poster.png", {.body = Png(engine::Color::FromHex(0x8FD4FF))});
    server.Serve("/cake.png", {.body = Png(engine::Color::FromHex(0xFF9EC0))});
    server.Serve("/cake-poster.png", {.body = Png(engine::Color::FromHex(0xA557D4))});
  }

  // The picture argument is a stem: "duck" gives /duck.png for the icon and /duck-poster.png for
  // promo1, both served by the constructor. An empty promo2 does not stop a campaign from being
  // accepted.
  nlohmann::json Ad(const std::string& title, const std::string& id, const std::string& picture) {
    return {{"title", title},
            {"desc", "A game of ours."},
            {"url", "https://store.example.com/apps/details?id=" + id},
            {"bundleid", id},
            {"icon", server.Address() + "/" + picture + ".png"},
            {"promo1", server.Address() + "/" + picture + "-poster.png"},
            {"promo2", ""}};
  }

  // The slots refer to ads by key, so the category slot shows Cake Tower while the overall and
  // backfill slots show Ducks Afloat. Tests tell the slots apart by these titles.
  nlohmann::json GoodCampaign() {
    return {{"refresh_rate", "24"},
            {"playstore",
             {{"game_ad1", Ad("Ducks Afloat", "com.example.ducks", "duck")},
              {"game_ad2", Ad("Cake Tower", "com.example.cake", "cake")},
              {"cp_category", "game_ad2"},
              {"cp_overall", "game_ad1"},
              {"cp_backfill", "game_ad1"}}}};
  }

  /// Taps the screen's button, and lets frames pass in real time until the campaign has been answered for.
  std::string Fetch() {
    Do("open CrossPromotionTest\ntap OnClickGetCampaign");
    std::string answer;
    // The event list is scanned from its start on each poll and a later match replaces an earlier
    // one, so the answer is the last of the three events found.
    const auto answered = [&] {
      Do("wait 0.05");
      for (const std::string& event : Events()) {
        if (event == "CP:CampaignDataReady" || event == "CP:CampaignDataError" || event == "CP:FetchCampaignsError") {
          answer = event;
        }
      }
      return !answer.empty();
    };
    // An ASSERT cannot be used in a function that returns a value. After a timeout the answer
    // stays empty, so the caller's comparison fails as well.
    EXPECT_TRUE(support::Eventually(answered, 20));
    // Leaves time for what follows the answer, such as the small cards whose SmallShow events come
    // after CP:CampaignDataReady.
    Do("wait 0.5");
    return answer;
  }

  LoopbackServer server;
};

TEST_F(Campaign, AGoodOneIsFetchedKeptAndThenReused) {
  server.Serve(kCampaignPath, {.body = GoodCampaign().dump()});
  EXPECT_EQ(Fetch(), "CP:CampaignDataReady");
  // ElementsAre fixes the order and allows no extra event, so a second fetch or an error along the
  // way would fail here.
  EXPECT_THAT(Events(),
              ElementsAre("CP:Init", "CP:FetchCampaignsFromServer", "CP:CampaignsFileReady", "CP:LoadCampaignData",
                          "CP:CampaignDataReady", "CP:Category:SmallShow", "CP:Overall:SmallShow"))
      << "and the screen shows the campaign's small cards";
  EXPECT_THAT(Texts(), Contains("The campaign is ready."));
  // ToString joins the bundle ids with no separator, so this also fixes the order of the ads.
  EXPECT_EQ(OTCrosspromotionsManager::Instance().campaignInfo->ToString(), "com.example.duckscom.example.cake");

  // Full-screen requests take the category slot twice, then the overall one.
  for (int i = 0; i < 3; ++i) {
    OTCrosspromotionsManager::Instance().ShowCrossPromotionAd(nullptr, nullptr, nullptr, -1);
    Do("wait 0.3");
    EXPECT_THAT(Texts(), Contains(i < 2 ? "Cake Tower" : "Ducks Afloat"));
    // The wait lets the card reach the point where it can be closed, and closing it clears the
    // screen for the next request.
    Do("wait 8\ntap OnClickClose_Btn\nwait 0.3");
  }
  EXPECT_EQ(std::ranges::count(Events(), "CP:Category:Displayed"), 2);
  EXPECT_EQ(std::ranges::count(Events(), "CP:Overall:Displayed"), 1);
  Do("quit");
  // The JSON library keeps object keys sorted, so a freshly built campaign dumps to the same bytes
  // as the one served.
  EXPECT_EQ(support::ReadFile(dataFolder / CampaignDownloader::kFileName), GoodCampaign().dump());
  EXPECT_NE(Do("pref cp_campaign_downloadtime")["value"], nullptr);

  EXPECT_EQ(Fetch(), "CP:CampaignDataReady");
  EXPECT_THAT(Events(), Contains("CP:FetchCampaignsFromFile"));
  // The count covers both runs, so 1 means that the second run asked the server for nothing but
  // used the stored file.
  EXPECT_EQ(server.Requests(kCampaignPath), 1);
  EXPECT_EQ(server.Requests("/duck.png") + server.Requests("/cake-poster.png"), 2) << "pictures come from the store";
}

TEST_F(Campaign, AnOldCopyIsFetchedAgain) {
  server.Serve(kCampaignPath, {.body = GoodCampaign().dump()});
  EXPECT_EQ(Fetch(), "CP:CampaignDataReady");
  Do("quit");
  // The refresh rate is 24, so the stored copy is now too old to reuse and the request count must
  // go from 1 to 2.
  Do("clock 2027-03-02T10:00:00");  // 25 hours on.
  EXPECT_EQ(Fetch(), "CP:CampaignDataReady");
  EXPECT_EQ(server.Requests(kCampaignPath), 2);
}

TEST_F(Campaign, AFileThatCannotBeWrittenFailsAndKeepsTheGoodCopy) {
  server.Serve(kCampaignPath, {.body = GoodCampaign().dump()});
  EXPECT_EQ(Fetch(), "CP:CampaignDataReady");
  Do("quit\nclock 2027-03-02T10:00:00");
  // A directory in the place of the temporary file makes writing it fail. The clock has moved past
  // the refresh time so that a download is tried at all, and the new body "{}" differs from the
  // old one so that an overwrite would show.
  std::filesystem::create_directory(dataFolder / (std::string(CampaignDownloader::kFileName) + ".part"));
  server.Serve(kCampaignPath, {.body = "{}"});
  EXPECT_EQ(Fetch(), "CP:FetchCampaignsError");
  Do("quit");
  EXPECT_EQ(support::ReadFile(dataFolder / CampaignDownloader::kFileName), GoodCampaign().dump());
}

TEST_F(Campaign, ACardOpensOnlyALinkToTheWebOrTheStore) {
  nlohmann::json campaign = GoodCampaign();
  campaign["playstore"]["game_ad2"]["url"] = "file:///etc/hostname";
  campaign["playstore"]["game_ad1"]["url"] = "market://details?id=com.example.ducks";
  server.Serve(kCampaignPath, {.body = campaign.dump()});
  EXPECT_EQ(Fetch(), "CP:CampaignDataReady");
  // Both taps name index 0 and still reach two cards, because a clicked card drops out and the
  // other one then comes first.
  Do("tap CrossPromotionPanelSmall.OnClickDownloadNow_Btn 0\ntap CrossPromotionPanelSmall.OnClickDownloadNow_Btn 0");
  const auto lines = LogLines();
  EXPECT_THAT(lines, Contains("Link: market://details?id=com.example.ducks"
                              "&referrer=utm_source%3Dcrosspromotion%26utm_medium%3Dapp%26utm_campaign%3Dgame_ad1"));
  // The click on the file: card is still reported as an event below; it is the opening of the link
  // that is refused.
  EXPECT_THAT(lines, Not(Contains(HasSubstr("Link: file"))));
  EXPECT_THAT(Events(), IsSupersetOf({"CP:Category:SmallClick", "CP:Overall:SmallClick"}));
}

// One way for a campaign to go wrong: either answer replaces the whole response, or spoil changes
// the good campaign or the server's pictures.
struct Failure {
  const char* name;
  std::optional<LoopbackServer::Answer> answer;  ///< In place of the campaign.
  std::function<void(Campaign&, nlohmann::json&)> spoil;
  // A document that does not arrive ends in CP:FetchCampaignsError; one that arrives but cannot be
  // used, or whose pictures cannot, ends in CP:CampaignDataError.
  const char* lastEvent;
};

struct CampaignFailure : Campaign, WithParamInterface<Failure> {};

TEST_P(CampaignFailure, EndsInAnAnswerWithTheGameStillRunning) {
  nlohmann::json campaign = GoodCampaign();
  // Has to run before the document is served, since the body is dumped from the JSON that this may
  // edit.
  if (GetParam().spoil) GetParam().spoil(*this, campaign);
  server.Serve(kCampaignPath, GetParam().answer.value_or(LoopbackServer::Answer{.body = campaign.dump()}));
  EXPECT_EQ(Fetch(), GetParam().lastEvent);
  EXPECT_THAT(Texts(), Contains("No campaign came."));
  EXPECT_FALSE(OTCrosspromotionsManager::Instance().isCPInitialized);
  OTCrosspromotionsManager::Instance().ShowCrossPromotionAd(nullptr, nullptr, nullptr, 0);
  Do("wait 0.5");
  EXPECT_THAT(Texts(), Contains("Duck Dash")) << "the built-in entries stand in";
}

using Answer = LoopbackServer::Answer;

// The lambda at the end turns Failure::name into the test's name, so names must be unique and made
// of letters and digits. An empty {} for the answer is a nullopt, which makes the test serve the
// spoiled JSON instead.
INSTANTIATE_TEST_SUITE_P(
    Each, CampaignFailure,
    Values(Failure{"Missing", Answer{.status = 404, .body = "gone"}, nullptr, "CP:FetchCampaignsError"},
           Failure{"Stalled", Answer{.stall = true}, nullptr, "CP:FetchCampaignsError"},
           Failure{"TooLarge", Answer{.body = std::string(2 * 1024 * 1024, ' ')}, nullptr, "CP:FetchCampaignsError"},
           Failure{"BrokenJson", Answer{.body = R"({"refresh_rate": 24, "playstore": {)"}, nullptr,
                   "CP:CampaignDataError"},
           Failure{"NoRefreshRate",
                   {},
                   [](Campaign&, nlohmann::json& json) { json.erase("refresh_rate"); },
                   "CP:CampaignDataError"},
           Failure{
               "NoStore", {}, [](Campaign&, nlohmann::json& json) { json.erase("playstore"); }, "CP:CampaignDataError"},
           Failure{"BadPicture",
                   {},
                   [](Campaign& test, nlohmann::json&) { test.server.Serve("/cake.png", {.body = "not a picture"}); },
                   "CP:CampaignDataError"},
           Failure{"TooLargeAPicture",
                   {},
                   [](Campaign& test, nlohmann::json&) {
                     test.server.Serve("/cake.png", {.body = std::string(5 * 1024 * 1024, 'x')});
                   },
                   "CP:CampaignDataError"},
           Failure{"FileAddress",
                   {},
                   [](Campaign&, nlohmann::json& json) {
                     // One address in each ad is replaced, so the case reaches both the icon and
                     // the poster with a scheme other than http.
                     json["playstore"]["game_ad1"]["icon"] = "file:///etc/hostname";
                     json["playstore"]["game_ad2"]["promo1"] = "ftp://127.0.0.1/cake.png";
                   },
                   "CP:CampaignDataError"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
