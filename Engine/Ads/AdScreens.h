#pragma once

#include "Engine/Ads/AdNetwork.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"

namespace varnel {

/// The card that stands in for an ad. The template "AdCard" lays it out; the network opens and fills it.
class AdCard : public Menu<AdCard> {
public:
    /// Sets the card up for one ad. `onClosed` is called once, with whether the card rewarded.
    void Present(AdFormat format, float rewardSeconds, std::function<void(bool rewarded)> onClosed);
    /// Bound to the card's button, and what the back key does.
    void Close();
    void OnBackPressed() override { Close(); }

private:
    void Update() override;

    Handle<TextLabel> formatText;
    /// Counts down to the reward of a rewarded card.
    Handle<TextLabel> rewardText;

    std::function<void(bool)> _onClosed;
    bool _isRewarded = false;
    float _rewardAt = 0;
    bool _waitsForReward = false;

    VARNEL_CLASS(AdCard, MenuBase, formatText, rewardText, Close)
};

/// The form that asks the player's consent to ads. The template "ConsentForm" lays it out.
class ConsentForm : public Menu<ConsentForm> {
public:
    void Accept();
    void Decline();
    /// The back key answers nothing, for the question must be answered.
    void OnBackPressed() override {}

private:
    void Answer(bool accepts);

    VARNEL_CLASS(ConsentForm, MenuBase, Accept, Decline)
};

} // namespace varnel
