#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "providers/consent.h"

namespace game {

/// The results that the consent callbacks get.
namespace consent {

inline constexpr int kNoResult = -1;
inline constexpr int kError = 0;
inline constexpr int kNotRequired = 1;
inline constexpr int kRequired = 2;
inline constexpr int kObtained = 3;

/// Whether partners may be told that the player has consented: neither a refusal nor an error counts.
bool IsGranted();

}  // namespace consent

/// Asks for privacy consent at start-up, and again when the player wants to withdraw it.
class UMPConsentManager : public GenericSingleton<UMPConsentManager> {
 public:
  using ConsentCallback = std::function<void(int consentStatus)>;

  /// The result of GetConsent.
  static inline RunEvent<int> consentCallback;

  void GetConsent();

  /// `consentUpdatedCallback` is answered once, unless a later withdrawal takes its place.
  void WihtdrawConsent(ConsentCallback consentUpdatedCallback);

 private:
  enum class Road { StartUp, Withdrawal };

  using Outcome = std::optional<providers::Error>;

  void OnFrame(float) override;

  void OnConsentInfoUpdated(const Outcome& error);
  void OnWithdrawFormDismissed(const Outcome& error);
  void LoadConsentForm();
  void OnLoadFormCallback(const Outcome& error);
  void ShowPrivacyOptions();
  void OnFormDismissed(const Outcome& error) { Finish("OnFormDismissed", error); }
  void OnPrivacyFormDismissed(const Outcome& error) { Finish("OnPrivacyFormDismissed", error); }
  bool Failed(std::string_view step, const Outcome& error);
  void Finish(std::string_view step, const Outcome& error);

  Road road_ = Road::StartUp;
  int consentValue_ = consent::kNoResult;  ///< Waits here for the next frame.
  ConsentCallback consentUpdatedCallback_;
};

}  // namespace game
