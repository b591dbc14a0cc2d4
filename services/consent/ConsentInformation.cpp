/*
 * Holds one process-wide consent record and answers requests by posting tasks to the main-thread
 * queue. An update request picks its outcome at once, but the status changes only when its task
 * runs, just before the callback. The form request then reads that status and turns Required into
 * Obtained. A caller therefore asks for the update first, waits for its callback, shows the form,
 * and checks whether ads may be requested after that.
 */
#include "services/consent/ConsentInformation.h"

#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "engine/MainThread.h"

namespace Orvane::Consent {
namespace {

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<ConsentInformation::Outcome> forced;
    int updateCount = 0;
    int formShownCount = 0;
};

State& Current() {
    static State state;
    return state;
}

// Picks the outcome by precedence: a forced one, then a recognised ORVANE_CONSENT value, then the
// debug geography. An unknown value is logged and falls through, so "yes" under EEA still gives
// Required and elsewhere NotRequired.
ConsentInformation::Outcome ChosenOutcome(const ConsentRequestParameters& parameters) {
    using Outcome = ConsentInformation::Outcome;
    if (Current().forced) return *Current().forced;
    const char* value = std::getenv("ORVANE_CONSENT");
    const std::string_view setting = value ? value : "";
    if (setting == "obtained") return Outcome::Obtained;
    if (setting == "notrequired") return Outcome::NotRequired;
    if (setting == "error") return Outcome::Error;
    if (!setting.empty() && setting != "required")
        Engine::Log::Warning("ORVANE_CONSENT is not required/obtained/notrequired/error; using the default");
    if (setting == "required" || parameters.debugGeography == DebugGeography::EEA) return Outcome::Required;
    return Outcome::NotRequired;
}

}  // namespace

void ConsentInformation::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Callback onUpdated) {
    const Outcome outcome = ChosenOutcome(parameters);
    ++Current().updateCount;
    // The outcome is captured by value, so a later SetOutcome does not alter an answer already
    // queued.
    Engine::MainThread::Post([outcome, onUpdated = std::move(onUpdated)] {
        std::optional<FormError> error;
        State& state = Current();
        switch (outcome) {
            // An error leaves the status as it was, so consent obtained earlier still lets ads be
            // requested.
            case Outcome::Error: error = FormError{1, "Consent information cannot be updated."}; break;
            case Outcome::Obtained: state.status = ConsentStatus::Obtained; break;
            case Outcome::NotRequired: state.status = ConsentStatus::NotRequired; break;
            case Outcome::Required:
                // Consent given earlier in this run stays.
                if (state.status != ConsentStatus::Obtained) state.status = ConsentStatus::Required;
                break;
        }
        if (onUpdated) onUpdated(error);
    });
}

ConsentStatus ConsentInformation::Status() { return Current().status; }

bool ConsentInformation::CanRequestAds() {
    const ConsentStatus status = Current().status;
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
    Engine::MainThread::Post([onDismissed = std::move(onDismissed)] {
        State& state = Current();
        // The status is read when the task runs, not when the form was asked for, so an update
        // queued earlier has already taken effect.
        if (state.status == ConsentStatus::Required) {
            ++state.formShownCount;
            Engine::Log::Info("Consent form (local stand-in) shown and dismissed with consent given");
            state.status = ConsentStatus::Obtained;
        }
        if (onDismissed) onDismissed(std::nullopt);
    });
}

void ConsentInformation::SetOutcome(std::optional<Outcome> outcome) { Current().forced = outcome; }

int ConsentInformation::UpdateCount() { return Current().updateCount; }

int ConsentInformation::FormShownCount() { return Current().formShownCount; }

// Also clears the forced outcome and both counters.
void ConsentInformation::Reset() { Current() = State(); }

}  // namespace Orvane::Consent
