/*
 * Plays the part of an ad network on the device, with one slot per ad format: a load makes the
 * slot ready, and a show uses it up and opens a card. Nothing happens until Start has succeeded,
 * which depends on the answer that Consent() keeps. Delayed answers run as routines started on
 * this object and end in Report, which raises OnAdEvent. Planned faults wait in the slot and are
 * taken out at the step they change.
 */
#include "Engine/Ads/AdNetwork.h"

#include "Engine/Ads/AdScreens.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Routines.h"

namespace varnel {
namespace {

Routine AfterRealSeconds(float seconds, std::function<void()> then) {
    co_await RealSeconds(seconds);
    then();
}

Routine NextFrameThen(std::function<void()> then) {
    co_await NextFrame();
    then();
}

} // namespace

void AdNetwork::Start(const std::function<void(bool)>& onDone) {
    if (!_isStarted && Consent().CanRequestAds()) {
        _isStarted = true;
        OnReady.RaiseGuarded();
    }
    if (onDone)
        onDone(_isStarted);
}

void AdNetwork::Load(AdFormat format, std::string_view unitId) {
    Slot& slot = SlotOf(format);
    if (!_isStarted || slot.isLoading)
        return;
    slot.unitId = unitId;
    // A new load gives up the ad that was ready, even one of the same unit, until FinishLoad
    // answers.
    slot.isReady = false;
    // Taken before isLoading is set, so that a load that never answers does not block the next
    // Load of this format.
    if (TakeFault(format, AdFault::NeverLoad))
        return;
    slot.isLoading = true;
    if (answersAtOnce)
        FinishLoad(format);
    else
        StartRoutine(*this, AfterRealSeconds(loadSeconds, [this, format] { FinishLoad(format); }));
}

void AdNetwork::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.isLoading = false;
    slot.isReady = !TakeFault(format, AdFault::FailLoad);
    Report(format, slot.isReady ? AdEvent::Loaded : AdEvent::LoadFailed);
}

bool AdNetwork::IsReady(AdFormat format, std::string_view unitId) const {
    const Slot& slot = _slots[static_cast<std::size_t>(format)];
    return _isStarted && slot.isReady && slot.unitId == unitId;
}

void AdNetwork::Show(AdFormat format, std::string_view unitId) {
    if (!IsReady(format, unitId))
        return;
    // Cleared before the card opens, so that a second Show in the same frame finds no ready ad.
    SlotOf(format).isReady = false;
    if (TakeFault(format, AdFault::FailShow))
        StartRoutine(*this, NextFrameThen([this, format] { Report(format, AdEvent::DisplayFailed); }));
    else
        StartRoutine(*this, NextFrameThen([this, format] { OpenCard(format); }));
}

void AdNetwork::OpenCard(AdFormat format) {
    const Handle<AdCard> card = AdCard::Show();
    if (!card) {
        Report(format, AdEvent::DisplayFailed);
        return;
    }
    // With 0 seconds a rewarded card has earned its reward by the time Present returns, so the
    // automatic Close one frame later reports Rewarded and then Hidden.
    card->Present(format, answersAtOnce ? 0 : rewardSeconds, [this, format](bool rewarded) {
        if (rewarded)
            Report(format, AdEvent::Rewarded);
        Report(format, AdEvent::Hidden);
    });
    Report(format, AdEvent::Displayed);
    if (answersAtOnce)
        StartRoutine(*this, NextFrameThen([card] {
            if (card)
                card->Close();
        }));
}

void AdNetwork::PlanFault(AdFormat format, AdFault fault) {
    SlotOf(format).faults.push_back(fault);
}

bool AdNetwork::TakeFault(AdFormat format, AdFault fault) {
    std::vector<AdFault>& faults = SlotOf(format).faults;
    const auto planned = std::ranges::find(faults, fault);
    if (planned == faults.end())
        return false;
    // Only the first match goes, so a fault planned twice changes two calls.
    faults.erase(planned);
    return true;
}

} // namespace varnel
