/*
 * Turns what an ad format reports into flags, a status and events for callers. The flags add up
 * over one ad's life until ResetParameters clears them for the next request.
 */
#include "Scripts/Services/Ads/AdBase.h"

#include "Engine/Core/Log.h"

namespace varnel {

void AdBase::SetStatus(std::string_view newStatus) {
    status = newStatus;
    Log::Info("{} status: {}", adName, status);
}

void AdBase::ResetParameters() {
    adShown = adOpening = adClosed = adLoaded = adClicked = adRewarded = false;
}

void AdBase::AdLoaded() {
    adLoaded = true;
    OnAdLoaded.RaiseGuarded();
}

void AdBase::AdFailedToLoad() {
    adLoaded = false;
    OnAdFailedToLoad.RaiseGuarded();
}

void AdBase::AdOpening() {
    adOpening = true;
    OnAdOpening.RaiseGuarded();
}

void AdBase::AdFailedToShow() {
    adShown = false;
    OnAdFailedToShow.RaiseGuarded();
}

// Leaves adShown and adOpening set, so a closed ad still reads as shown until the next request.
void AdBase::AdClosed() {
    adClosed = true;
    OnAdClosed.RaiseGuarded();
}

void AdBase::AdRewarded() {
    adRewarded = true;
    OnAdRewarded.RaiseGuarded();
}

} // namespace varnel
