/*
 * Turns the player's one consent state into the key and value pairs a mediation partner expects,
 * and hands them to the ads service. The table holds the wording by partner;
 * MediationAdapterConsent finds the entry by the adapter's class name and picks the granted or
 * refused value of its terms.
 */
#include "game/services/ads/mediation_consent.h"

#include <algorithm>

#include "game/services/consent/ump_consent_manager.h"
#include "providers/ads.h"

namespace game {
namespace {

// A negative flag swaps the defaults: after a refusal applovin gets has_user_consent "false" and
// do_not_sell "true".
struct Term {
  const char* key;
  const char* granted = "true";
  const char* refused = "false";
};

struct Partner {
  std::vector<std::string_view> words;  ///< One of them is in the class name of its adapter.
  std::vector<Term> terms;
};

const Partner kPartners[] = {
    {{"pipkin"}, {{"gdpr.consent"}}},
    {{"applovin"}, {{"has_user_consent"}, {"do_not_sell", "false", "true"}}},
    {{"ironsource"}, {{"consent"}, {"do_not_sell", "false", "true"}}},
    {{"pangle"}, {{"gdpr", "1", "0"}, {"do_not_sell", "1", "0"}}},
    {{"mintegral"}, {{"consent_status"}, {"do_not_track", "false", "true"}}},
    {{"lift"}, {{"gdpr_status"}, {"consent_message_version", "3.1.0", "3.1.0"}, {"ccpa_status"}}},
    {{"inmobi"}, {{"gdpr_consent_available"}, {"gdpr", "true", "0"}}},
    {{"dtexchange", "fyber"}, {{"gdpr_consent"}}},
};

}  // namespace

void MediationAdapterConsent(const std::string& adapterClassName) {
  const bool granted = consent::IsGranted();
  Log::Info("OT >> GDPRConsent : {}", granted);
  // The search is case-sensitive, so the words match lower-case parts of a class name.
  const auto isInName = [&](std::string_view word) { return adapterClassName.find(word) != std::string::npos; };
  for (const Partner& partner : kPartners) {
    if (std::ranges::none_of(partner.words, isInName)) continue;
    providers::Properties values;
    for (const Term& term : partner.terms) values[term.key] = granted ? term.granted : term.refused;
    providers::Ads::Current().SetPartnerConsent(adapterClassName, values);
    // The first match ends the search, so table order decides if a name contains words of two
    // partners. A name with none sends nothing.
    return Log::Info("OT >> Consent sent to {}", adapterClassName);
  }
}

}  // namespace game
