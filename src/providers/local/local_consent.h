#pragma once

#include "engine/content/schema.h"
#include "providers/consent.h"

namespace providers {

/// The form on the screen, which removes itself once it is answered.
class ConsentForm : public engine::Component {
 public:
  static void Describe(engine::Schema<ConsentForm>& schema);

  engine::Event<bool> Answered;

  void AcceptConsent() { Answer(true); }
  void RefuseConsent() { Answer(false); }

 private:
  void Answer(bool accepted);
};

/// Shows a form of its own, and keeps the answer in the save file. A refusal is not asked about again.
class LocalConsent : public Consent {
 public:
  /// How the question goes. Only Ask shows the form.
  enum class Course { Ask, Accept, Refuse, NotRequired, Error };

  static inline engine::PerRun<Course> course;

  void Update(const Request& request, Completion completion) override;
  ConsentStatus Status() const override { return status_; }
  bool CanRequestAds() const override { return status_ == ConsentStatus::Obtained; }
  bool IsFormAvailable() const override;
  void LoadForm(Completion completion) override;
  void ShowLoadedForm(Completion completion) override { LoadAndShowFormIfRequired(std::move(completion)); }
  void LoadAndShowFormIfRequired(Completion completion) override;
  void ShowPrivacyOptionsForm(Completion completion) override;

 private:
  void Record(bool accepted, const Completion& completion);

  ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace providers
