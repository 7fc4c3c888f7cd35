#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

VARNEL_DEFINE_ENUM(AdFormat, AppOpen, Interstitial, Rewarded)
/// What the network reports of an ad, on the main thread and never inside the call that asked for it, unless the
/// network answers at once.
VARNEL_DEFINE_ENUM(AdEvent, Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, Rewarded)
/// What a test makes of the next load or show of one format.
VARNEL_DEFINE_ENUM(AdFault, FailLoad, NeverLoad, FailShow)

/// The ad network, kept on the device: an ad is a plainly labelled card that the player closes, and nothing goes over
/// the wire. It starts only once the player's consent allows ads; until then nothing loads and no ad is ready.
/// Main thread only. Reach it through Ads().
class AdNetwork : public Object {
public:
    /// Real seconds that a load takes. Answers come on real time, so that ads load behind a paused game.
    float loadSeconds = 0.5f;
    /// Real seconds that a rewarded card must stay open before it rewards.
    float rewardSeconds = 5;
    /// Loads answer within the call, and a card closes itself on the frame after it opens (rewarding first).
    bool answersAtOnce = false;

    /// Raised once, when the network has started.
    Event<> OnReady;
    Event<AdFormat, AdEvent> OnAdEvent;

    /// Calls back with true once started; with false, and stays stopped, while consent does not allow ads.
    void Start(const std::function<void(bool started)>& onDone = {});
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    /// Loaded or LoadFailed follows. Before the network has started it does nothing: the ad stays not ready.
    void Load(AdFormat format, std::string_view unitId);
    [[nodiscard]] bool IsReady(AdFormat format, std::string_view unitId) const;
    /// Shows a ready ad: Displayed, then Hidden when the player closes its card (a rewarded card that stayed open
    /// long enough raises Rewarded before). Showing uses up the ad. Without a ready ad, nothing happens.
    void Show(AdFormat format, std::string_view unitId);

    /// Applies once, to the next load or show of that format that it fits.
    void PlanFault(AdFormat format, AdFault fault);

private:
    struct Slot {
        std::string unitId;
        bool isLoading = false;
        bool isReady = false;
        std::vector<AdFault> faults;
    };

    Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
    [[nodiscard]] bool TakeFault(AdFormat format, AdFault fault);
    void Report(AdFormat format, AdEvent event) const { OnAdEvent.RaiseGuarded(format, event); }
    void FinishLoad(AdFormat format);
    void OpenCard(AdFormat format);

    std::array<Slot, 3> _slots;
    bool _isStarted = false;
};

[[nodiscard]] inline AdNetwork& Ads() {
    return Service<AdNetwork>();
}

} // namespace varnel
