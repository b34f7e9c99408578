/*
 * Plays a consent service whose course is set for the run, and keeps the answer as a number in the
 * preferences. Update works out the status from the course and the stored answer; the form calls
 * then record an answer or go straight on. Whichever way a call finishes, Complete posts its
 * completion to the main thread.
 */
#include "providers/local/local_consent.h"

#include "engine/base/main_thread.h"
#include "engine/device/preferences.h"

namespace providers {
namespace {

using namespace engine;

const Registered<ConsentForm> registered;

constexpr const char* kAnswerKey = "ConsentForm.accepted";

bool IsOutOfOrder() { return *LocalConsent::course == LocalConsent::Course::Error; }

void Complete(const Consent::Completion& completion) {
  // The error is settled now, not when the task runs, so a later change of course does not alter
  // it.
  const auto error = IsOutOfOrder() ? std::optional(Error{1, "the consent service is out of order"}) : std::nullopt;
  MainThread::Post([completion, error] { completion(error); });
}

}  // namespace

void ConsentForm::Describe(Schema<ConsentForm>& schema) {
  schema.Operations<&ConsentForm::AcceptConsent, &ConsentForm::RefuseConsent>();
}

void ConsentForm::Answer(bool accepted) {
  Object().SetActive(false);
  Object().Destroy();
  Answered.Raise(accepted);
}

void LocalConsent::Update(const Request&, Completion completion) {
  if (*course == Course::NotRequired) {
    status_ = ConsentStatus::NotRequired;
  } else if (!IsOutOfOrder()) {
    // A stored 1 gives Obtained and a stored refusal, 0, gives Required. When out of order, the
    // status stays as it was.
    status_ = Preferences::Current().GetInt(kAnswerKey) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
  }
  Complete(completion);
}

bool LocalConsent::IsFormAvailable() const {
  return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
}

void LocalConsent::LoadForm(Completion completion) { Complete(completion); }

void LocalConsent::LoadAndShowFormIfRequired(Completion completion) {
  // Has tells a refusal from no answer, which the status cannot: it is Required after a refusal
  // too, yet the form must not come up again.
  if (status_ != ConsentStatus::Required || Preferences::Current().Has(kAnswerKey)) return Complete(completion);
  ShowPrivacyOptionsForm(std::move(completion));
}

// Does not look at the stored answer, so a new one can replace it.
void LocalConsent::ShowPrivacyOptionsForm(Completion completion) {
  if (*course == Course::Accept || *course == Course::Refuse) return Record(*course == Course::Accept, completion);
  if (*course != Course::Ask) return Complete(completion);

  const Ref<SceneObject> form = Instantiate("Consent/Form");
  form->KeepAcrossLoads();
  form->GetComponent<ConsentForm>()->Answered.Add([this, completion](bool accepted) { Record(accepted, completion); });
}

void LocalConsent::Record(bool accepted, const Completion& completion) {
  status_ = accepted ? ConsentStatus::Obtained : ConsentStatus::Required;
  Preferences::Current().SetInt(kAnswerKey, accepted);
  Preferences::Current().RequestFlush();
  Complete(completion);
}

}  // namespace providers
