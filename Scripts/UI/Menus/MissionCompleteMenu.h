#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"

namespace varnel {

/// The result of a mission: the title, 0 to 3 stars popping in one a second, then the button that leaves. It opens
/// hidden and reveals itself when told the stars, on game time. It saves nothing itself.
class MissionCompleteMenu : public Menu<MissionCompleteMenu> {
public:
    /// Raised with the new count when the player earns a star more by watching an ad, for whoever keeps stars.
    Event<int> OnStarEarned;

    /// Opens the screen in its hidden state, until ShowMissionComplete.
    static Handle<MissionCompleteMenu> Open() { return Show(); }
    /// Starts the reveal afresh from the hidden state. Counts beyond the star objects show them all.
    void ShowMissionComplete(int calculatedStars);
    /// Pops one star in, once.
    void ShowStar(int index);
    /// Fades to black and back in around the screen's closing, on the fade, which outlives it.
    void OnCompleteMissionClicked();
    /// Offers a rewarded ad; only its reward adds a star. Without a ready ad nothing changes.
    void OnWatchAdClicked();
    void InitializeStars();

    [[nodiscard]] int CurrentStars() const { return m_currentStars; }

private:
    void Awake() override;
    void OnDestroy() override;
    void ResetToHidden();
    void PopIn(SceneObject& object, const Tween& sequence) const;
    void OnAdRewarded();
    void StopWatchingAd();

    Handle<SceneObject> _starsParent;
    float _timePerStar = 1;
    Handle<Button> _completeMissionButton;
    /// Optional: the offer to watch an ad for a star more, shown with fewer than 3.
    Handle<SceneObject> _watchAdPopUp;
    float _starScaleDuration = 0.5f;
    float _starScaleAmount = 1.2f;
    float _textRevealDuration = 1;
    float _textShakeDuration = 0.5f;
    float _textShakeStrength = 10;
    Handle<TextLabel> _missionCompleteText;

    std::vector<Handle<SceneObject>> m_stars;
    std::vector<bool> m_starsShown;
    int m_currentStars = 0;
    Tween m_currentSequence;

    VARNEL_CLASS(MissionCompleteMenu, MenuBase, _starsParent, _timePerStar, _completeMissionButton, _watchAdPopUp,
                 _starScaleDuration, _starScaleAmount, _textRevealDuration, _textShakeDuration, _textShakeStrength,
                 _missionCompleteText, OnCompleteMissionClicked, OnWatchAdClicked)
};

} // namespace varnel
