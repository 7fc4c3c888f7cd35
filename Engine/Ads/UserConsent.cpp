/*
 * Keeps the player's consent to ads as one preference and runs the form that asks for it. Callers
 * use RequestInfoUpdate first and then LoadAndShowFormIfRequired, which ends at once when an
 * answer is kept. Otherwise ShowForm parks the callback in _pending, and Answer stores the choice
 * and takes the callback out again.
 */
#include "Engine/Ads/UserConsent.h"

#include "Engine/Ads/AdScreens.h"
#include "Engine/Storage/Preferences.h"

namespace varnel {
namespace {

constexpr std::string_view kAccepted = "accepted";
constexpr std::string_view kDeclined = "declined";
constexpr std::string_view kPlannedFault = "Planned fault";

} // namespace

void UserConsent::RequestInfoUpdate(const Done& onDone) {
    _isUpdated = !TakeFault(ConsentFault::FailUpdate);
    if (onDone)
        onDone(_isUpdated ? std::nullopt : std::optional<std::string>(kPlannedFault));
}

void UserConsent::LoadAndShowFormIfRequired(Done onDone) {
    if (!_isUpdated) {
        if (onDone)
            onDone("The consent information was not updated first");
        return;
    }
    if (!IsFormRequired()) {
        if (onDone)
            onDone(std::nullopt);
        return;
    }
    ShowForm(std::move(onDone));
}

void UserConsent::ShowPrivacyOptionsForm(Done onDone) {
    ShowForm(std::move(onDone));
}

void UserConsent::ShowForm(Done onDone) {
    if (TakeFault(ConsentFault::FailForm)) {
        if (onDone)
            onDone(std::string(kPlannedFault));
        return;
    }
    // Stored before either path below, because Answer finds the caller only through _pending.
    _pending = std::move(onDone);
    if (plannedAnswer)
        return Answer(*plannedAnswer);
    // Without a form nobody would call Answer, so the callback is taken back and told of the
    // failure here.
    if (!ConsentForm::Show())
        if (const Done done = std::exchange(_pending, {}))
            done("The consent form could not be shown");
}

void UserConsent::Answer(bool accepts) {
    // Stored before OnAnswered is raised, so that a listener calling CanRequestAds sees the new
    // answer.
    Prefs().SetString(kPreference, accepts ? kAccepted : kDeclined);
    (void)Prefs().Save();
    OnAnswered.RaiseGuarded(accepts);
    // Emptied before the call, so that a callback which shows the form again does not have its new
    // _pending wiped.
    if (const Done done = std::exchange(_pending, {}))
        done(std::nullopt);
}

bool UserConsent::IsFormRequired() const {
    return !Prefs().HasKey(kPreference);
}

bool UserConsent::CanRequestAds() const {
    return Prefs().GetString(kPreference) == kAccepted;
}

bool UserConsent::TakeFault(ConsentFault fault) {
    const auto planned = std::ranges::find(_faults, fault);
    if (planned == _faults.end())
        return false;
    _faults.erase(planned);
    return true;
}

} // namespace varnel
