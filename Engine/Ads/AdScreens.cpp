/*
 * Runs the two ad menus: a card that counts down to its reward and tells its opener on closing
 * whether it was earned, and a form that hands the player's answer to Consent(). Present must come
 * before Close, since it stores the callback and the time of the reward.
 */
#include "Engine/Ads/AdScreens.h"

#include "Engine/Ads/UserConsent.h"
#include "Engine/Loop/Time.h"

namespace varnel {
namespace {

std::string_view Label(AdFormat format) {
    switch (format) {
    case AdFormat::AppOpen: return "Welcome-back ad";
    case AdFormat::Interstitial: return "Break ad";
    case AdFormat::Rewarded: return "Rewarded ad";
    }
    return "Ad";
}

} // namespace

VARNEL_REGISTER(AdCard)
VARNEL_REGISTER(ConsentForm)

void AdCard::Present(AdFormat format, float rewardSeconds, std::function<void(bool)> onClosed) {
    _onClosed = std::move(onClosed);
    _waitsForReward = format == AdFormat::Rewarded;
    _isRewarded = false;
    _rewardAt = Time::RealNow() + rewardSeconds;
    if (formatText)
        formatText->SetText(Label(format));
    if (rewardText)
        rewardText->SetText("");
    Update();
}

void AdCard::Update() {
    if (!_waitsForReward || _isRewarded)
        return;
    const float left = _rewardAt - Time::RealNow();
    _isRewarded = left <= 0;
    // The cast drops the fraction, so 4.2 seconds left reads as 5 and 0.3 as 1.
    if (rewardText)
        rewardText->SetText(_isRewarded ? "Reward earned" : fmt::format("Reward in {}", static_cast<int>(left) + 1));
}

void AdCard::Close() {
    // Counts a reward that fell due since the last frame's update.
    Update();
    Menus().Close(*this);
    // The callback is emptied before it runs, so a second Close reports nothing.
    if (const auto onClosed = std::exchange(_onClosed, {}))
        onClosed(_isRewarded);
}

void ConsentForm::Accept() {
    Answer(true);
}

void ConsentForm::Decline() {
    Answer(false);
}

void ConsentForm::Answer(bool accepts) {
    Menus().Close(*this);
    Consent().Answer(accepts);
}

} // namespace varnel
