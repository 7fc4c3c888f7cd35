#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"

namespace varnel {

class AdBase;
class AppLovinMaxController;

/// A development screen, reached from the main menu in the editor: loads and shows each ad format by hand and shows
/// its state as it changes. Every control is optional.
class AdTestUI : public Menu<AdTestUI> {
public:
    void UpdateUI();
    /// Load buttons while ads are on; show buttons while ads are on and that ad is loaded.
    void UpdateButtonStates();
    void OnRewardReceived();
    void HideRewardPanel();
    /// Flips the label only, not the ads.
    void ToggleAds();

    [[nodiscard]] static Color GetStatusColor(std::string_view status);
    /// Takes each of its button, text and object fields from the object below `root` named after the field, its
    /// first letter in either case ("LoadInterstitialButton" for loadInterstitialButton). A field that finds no
    /// such object keeps its value. For a screen built in code; call it before the screen's first frame.
    void BindControls(const SceneObject& root);

private:
    struct Format {
        AdBase* (AppLovinMaxController::*ad)() const;
        Handle<Button> AdTestUI::* load;
        Handle<Button> AdTestUI::* show;
        Handle<TextLabel> AdTestUI::* status;
    };
    static const std::array<Format, 3> kFormats;

    void Start() override;
    void Update() override { UpdateButtonStates(); }
    void OnDestroy() override;
    [[nodiscard]] AdBase* AdOf(const Format& format) const;
    void SetStatus(const Format& format, std::string_view status) const;
    Routine HideRewardPanelLater();
    [[nodiscard]] bool AreAdsOn() const;

    Handle<Button> loadInterstitialButton;
    Handle<Button> showInterstitialButton;
    Handle<Button> loadRewardedButton;
    Handle<Button> showRewardedButton;
    Handle<Button> loadAppOpenButton;
    Handle<Button> showAppOpenButton;
    Handle<Button> toggleAdsButton;
    Handle<TextLabel> interstitialStatusText;
    Handle<TextLabel> rewardedStatusText;
    Handle<TextLabel> appOpenStatusText;
    Handle<TextLabel> adsEnabledText;
    Handle<TextLabel> rewardMessageText;
    Handle<SceneObject> rewardPanel;
    /// Taken on the first frame.
    Handle<AppLovinMaxController> adController;
    bool adsEnabled = true;

    RoutineHandle _hideRewardPanel;

    VARNEL_CLASS(AdTestUI, MenuBase, loadInterstitialButton, showInterstitialButton, loadRewardedButton,
                 showRewardedButton, loadAppOpenButton, showAppOpenButton, toggleAdsButton, interstitialStatusText,
                 rewardedStatusText, appOpenStatusText, adsEnabledText, rewardMessageText, rewardPanel, adsEnabled,
                 HideRewardPanel)
};

} // namespace varnel
