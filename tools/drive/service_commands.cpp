/*
 * Decides how ads and consent turn out, sets remote values, waits for design events and closes
 * full-screen ads. Choose writes into the driver's World and then applies it. UntilEvent keeps its
 * place in the list of sent events between calls, so that waits in a row move forward through it.
 */
#include "drive/commands.h"
#include "drive/fingers.h"
#include "engine/base/text/text.h"
#include "engine/scene/scene_manager.h"
#include "providers/local/ad_card.h"

namespace drive {
namespace {

using namespace engine;
using providers::AdCard;

/// NotRequired for "not-required".
template <class Enum>
Enum MemberFor(std::string_view word) {
  std::string name;
  for (const std::string_view piece : Split(word, '-')) {
    name += static_cast<char>(std::toupper(piece[0]));
    name += piece.substr(1);
  }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws on an unknown name
  return ParseEnum<Enum>(name).value();
}

// Choice points to a member of World, and the type of that member tells which enum the word is
// looked up in.
template <auto Choice>
void Choose(Call& call) {
  auto& chosen = call.driver.GetWorld().*Choice;
  chosen = MemberFor<std::remove_reference_t<decltype(chosen)>>(call.words[0]);
  call.driver.ApplyWorld();
}

void UntilEvent(Call& call) {
  Driver::DesignEvents& events = call.driver.Events();
  const std::string& glob = call.words[0];
  // The search goes on after the last match. An event that was sent before this command still
  // counts, and asking twice for the same glob takes two events.
  std::size_t next = events.afterLastMatch;
  const auto hasCome = [&] {
    while (next < events.sent.size()) {
      if (MatchesGlob(glob, events.sent[next++])) return true;
    }
    return false;
  };
  call.driver.Until(hasCome, call.Seconds(1), "the event " + glob);
  // The search stops just past the match, so the event itself is at next - 1.
  events.afterLastMatch = next;
  call.answer["event"] = events.sent[next - 1];
}

template <bool SitThrough>
void CloseAd(Call& call) {
  constexpr const char* kClose = "AdCard.CloseAd";
  Driver& driver = call.driver;
  Ref<AdCard> card;
  driver.Until([&] { return static_cast<bool>(card = FindComponent<AdCard>()); }, call.Seconds(0), "a full-screen ad");
  // The seconds in the command limit only the wait for the ad to appear. The close button has the
  // default timeout, and watching to the end also waits for the card to finish.
  driver.Until([&] { return (!SitThrough || card->IsFinished()) && FindTappable(kClose); }, Driver::kDefaultTimeout,
               "the ad's close button");
  TryTap(driver, kClose);
  driver.Frame();  // In which the game hears of it.
}

const Commands commands{
    {"ads all|rewarded|interstitial|none|broken", Choose<&Driver::World::ads>},
    {"consent accept|refuse|not-required|error|ask", Choose<&Driver::World::consent>},
    {"remote KEY VALUE", [](Call& call) { call.driver.GetWorld().remote[call.words[0]] = call.words[1]; }},
    {"until event GLOB [SECONDS]", UntilEvent},
    {"events", [](Call& call) { call.answer["events"] = call.driver.Events().sent; }},
    {"watch-ad [SECONDS]", CloseAd<true>},
    {"skip-ad [SECONDS]", CloseAd<false>},
};

}  // namespace
}  // namespace drive
