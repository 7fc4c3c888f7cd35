#pragma once

#include "Engine/Objects/Event.h"

namespace varnel {

/// One ad format as callers see it: a status, six flags and six events. Callers subscribe before they ask for an
/// ad and unsubscribe when it closes or fails. Each flag is set before the event of the same name is raised, so a
/// handler reads the new state. No operation throws or blocks; a missing ad shows as ShowAd returning false.
class AdBase : public Object {
public:
    std::string adName;
    std::string status = "Uninitialized";

    Event<> OnAdLoaded;
    Event<> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdFailedToShow;
    Event<> OnAdClosed;
    Event<> OnAdRewarded;

    /// On screen, or shown since the last load request.
    bool adShown = false;
    bool adOpening = false;
    bool adClosed = false;
    bool adLoaded = false;
    bool adClicked = false;
    bool adRewarded = false;

    explicit AdBase(std::string name) : adName(std::move(name)) {}

    virtual void Initialize() = 0;
    /// Clears the flags and asks for a new ad; an answer follows as OnAdLoaded or OnAdFailedToLoad.
    virtual void RequestAndLoadAd() = 0;
    /// True when a ready ad was asked to show: OnAdOpening and OnAdClosed, or OnAdFailedToShow, follow later.
    virtual bool ShowAd() = 0;
    /// Keeps the status and logs it.
    virtual void SetStatus(std::string_view newStatus);

protected:
    void ResetParameters();
    void AdLoaded();
    void AdFailedToLoad();
    void AdOpening();
    void AdFailedToShow();
    void AdClosed();
    void AdRewarded();
    void AdShowSucceeded() { adShown = true; }
    void AdClicked() { adClicked = true; }
};

} // namespace varnel
