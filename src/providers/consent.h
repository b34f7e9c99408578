#pragma once

#include <vector>

#include "providers/provider.h"

namespace providers {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The service that asks the player for privacy consent, and keeps the answer between runs.
class Consent : public Provider<Consent> {
 public:
  struct Request {
    bool underAgeOfConsent = false;
    std::vector<std::string> testDevicesInEurope;  ///< Treated as if they were in the European Economic Area.
  };

  using Completion = std::function<void(std::optional<Error> error)>;

  virtual void Update(const Request& request, Completion completion) = 0;

  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual bool IsFormAvailable() const = 0;

  virtual void LoadForm(Completion completion) = 0;

  // These complete when the form has closed.
  virtual void ShowLoadedForm(Completion completion) = 0;
  virtual void LoadAndShowFormIfRequired(Completion completion) = 0;
  virtual void ShowPrivacyOptionsForm(Completion completion) = 0;
};

}  // namespace providers
