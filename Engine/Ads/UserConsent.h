#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

/// What a test makes of the next consent call of one kind.
VARNEL_DEFINE_ENUM(ConsentFault, FailUpdate, FailForm)

/// The player's consent to advertising, asked on a form of our own and kept in the profile's preferences. Until the
/// player has answered, ads may not be requested. Main thread only. Reach it through Consent().
class UserConsent : public Object {
public:
    /// The preference that holds the answer: "accepted" or "declined".
    static constexpr std::string_view kPreference = "ads_consent";

    /// Each call reports once, with an error message or none.
    using Done = std::function<void(std::optional<std::string> error)>;

    /// When set, a form is answered so at once instead of being shown.
    std::optional<bool> plannedAnswer;

    /// Raised with the answer whenever the player gives one.
    Event<bool> OnAnswered;

    /// Reads the kept answer. Calls back within the call.
    void RequestInfoUpdate(const Done& onDone);
    /// Without a kept answer shows the form, and calls back when the player has answered; otherwise calls back at
    /// once. Call RequestInfoUpdate first, or this fails.
    void LoadAndShowFormIfRequired(Done onDone);
    /// Shows the form whatever the kept answer, so that the player can change it.
    void ShowPrivacyOptionsForm(Done onDone);

    [[nodiscard]] bool IsFormRequired() const;
    [[nodiscard]] bool CanRequestAds() const;

    /// Applies once, to the next call that it fits.
    void PlanFault(ConsentFault fault) { _faults.push_back(fault); }

    /// Keeps the answer and reports it to the caller that showed the form. The form calls it.
    void Answer(bool accepts);

private:
    [[nodiscard]] bool TakeFault(ConsentFault fault);
    void ShowForm(Done onDone);

    std::vector<ConsentFault> _faults;
    bool _isUpdated = false;
    Done _pending;
};

[[nodiscard]] inline UserConsent& Consent() {
    return Service<UserConsent>();
}

} // namespace varnel
