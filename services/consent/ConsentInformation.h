#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Orvane::Consent {

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// Local stand-in for the advertising consent service. Every answer arrives on the main
// thread through the main-thread queue, never inside the call that asked for it.
// ORVANE_CONSENT chooses what the service says:
//   "required" (the default under the EEA debug geography): a form is needed; the stand-in
//              form is dismissed at once with consent given;
//   "obtained": consent is already there, ads may be requested, no form;
//   "notrequired": no consent needed;
//   "error": the update fails.
class ConsentInformation {
public:
    enum class Outcome { Required, Obtained, NotRequired, Error };

    using Callback = std::function<void(const std::optional<FormError>& error)>;

    static void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Callback onUpdated);
    static ConsentStatus Status();
    static bool CanRequestAds();
    // Shows the form when consent is required; calls back when it is dismissed (at once,
    // on the next drain, when no form is needed).
    static void LoadAndShowConsentFormIfRequired(Callback onDismissed);

    // Tests choose the outcome instead of the setting; empty reads the setting again.
    static void SetOutcome(std::optional<Outcome> outcome);
    static int UpdateCount();
    static int FormShownCount();
    // Back to the state before the first request.
    static void Reset();
};

}  // namespace Orvane::Consent
