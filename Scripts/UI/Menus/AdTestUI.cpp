/*
 * Drives a panel for trying out three ad formats, each with a load button, a show button and a
 * status label. The kFormats table ties each format to its controls through member pointers, so
 * one loop serves them all. Start connects clicks to the ads and the ads' events back to the
 * labels, and OnDestroy undoes the ad side. A reward opens a panel that a routine hides again.
 */
#include "Scripts/UI/Menus/AdTestUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Objects/Codec.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr float kRewardPanelSeconds = 3;
constexpr Color kGreen{0.2f, 0.85f, 0.3f};
constexpr Color kRed{0.9f, 0.2f, 0.2f};
constexpr Color kBlue{0.3f, 0.55f, 1.0f};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// The object below `root` called `fieldName` or the same with a capital first letter.
Handle<SceneObject> FindNamedAfter(const SceneObject& root, std::string_view fieldName) {
    // Calling front() on an empty string is undefined, so this must come first.
    if (fieldName.empty())
        return nullptr;
    std::string capitalised(fieldName);
    capitalised.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised.front())));
    // The capitalised name wins: for "rewardPanel" the search tries "RewardPanel" first and the
    // exact spelling only if that finds nothing.
    const Handle<SceneObject> found = root.FindDescendant(capitalised);
    return found ? found : root.FindDescendant(fieldName);
}

} // namespace

VARNEL_REGISTER(AdTestUI)

const std::array<AdTestUI::Format, 3> AdTestUI::kFormats{{
    {&AppLovinMaxController::Interstitial, &AdTestUI::loadInterstitialButton, &AdTestUI::showInterstitialButton,
     &AdTestUI::interstitialStatusText},
    {&AppLovinMaxController::Rewarded, &AdTestUI::loadRewardedButton, &AdTestUI::showRewardedButton,
     &AdTestUI::rewardedStatusText},
    {&AppLovinMaxController::AppOpen, &AdTestUI::loadAppOpenButton, &AdTestUI::showAppOpenButton,
     &AdTestUI::appOpenStatusText},
}};

// Compares in lower case, so "Failed to Load" matches "failed to load" and turns red. Texts
// outside these groups, such as "Loading..." and "Not Ready", come out white.
Color AdTestUI::GetStatusColor(std::string_view status) {
    const std::string lower = Lower(status);
    if (lower == "loaded" || lower == "opening")
        return kGreen;
    if (lower == "failed to load" || lower == "failed to show")
        return kRed;
    if (lower == "closed")
        return kBlue;
    return Colors::kWhite;
}

void AdTestUI::Start() {
    // Must be set before the loop, since AdOf returns null without a controller and no ad event
    // would be subscribed.
    adController = AppLovinMaxController::Instance();
    for (const Format& format : kFormats) {
        // Capturing `format` by reference is sound because kFormats is static and outlives the
        // handlers.
        if (const Handle<Button> load = this->*format.load)
            load->OnClick.Subscribe(this, [this, &format] {
                if (AdBase* ad = AdOf(format)) {
                    ad->RequestAndLoadAd();
                    SetStatus(format, "Loading...");
                }
            });
        if (const Handle<Button> show = this->*format.show)
            show->OnClick.Subscribe(this, [this, &format] {
                if (AdBase* ad = AdOf(format); ad && !ad->ShowAd())
                    SetStatus(format, "Not Ready");
            });
        if (AdBase* ad = AdOf(format)) {
            const std::pair<Event<>*, std::string_view> statuses[] = {{&ad->OnAdLoaded, "Loaded"},
                                                                      {&ad->OnAdFailedToLoad, "Failed to Load"},
                                                                      {&ad->OnAdOpening, "Opening"},
                                                                      {&ad->OnAdClosed, "Closed"},
                                                                      {&ad->OnAdFailedToShow, "Failed to Show"}};
            // `status` is a view, but of a string literal, so it stays valid for as long as the
            // handler does.
            for (const auto& [event, status] : statuses)
                event->Subscribe(this, [this, &format, status] { SetStatus(format, status); });
            // Comparing the member pointer picks out the one format whose reward event opens the
            // panel.
            if (format.ad == &AppLovinMaxController::Rewarded)
                ad->OnAdRewarded.Subscribe(this, &AdTestUI::OnRewardReceived);
        }
    }
    if (toggleAdsButton)
        toggleAdsButton->OnClick.Subscribe(this, &AdTestUI::ToggleAds);
    UpdateUI();
    if (rewardPanel)
        rewardPanel->SetActive(false);
}

// The ads are reached through the controller and not owned by this screen, so the subscriptions
// made in Start are removed under the same key, `this`.
void AdTestUI::OnDestroy() {
    for (const Format& format : kFormats)
        if (AdBase* ad = AdOf(format))
            for (Event<>* event : {&ad->OnAdLoaded, &ad->OnAdFailedToLoad, &ad->OnAdOpening, &ad->OnAdClosed,
                                   &ad->OnAdFailedToShow, &ad->OnAdRewarded})
                event->Unsubscribe(this);
}

// Fills the fields by reflection, matching each field's name to an object below `root`. A field
// with no such object keeps its value. Call it before Start, which attaches click handlers only to
// the buttons the fields hold at that time.
void AdTestUI::BindControls(const SceneObject& root) {
    for (const FieldInfo& field : StaticTypeInfo().Fields()) {
        const Handle<SceneObject> found = FindNamedAfter(root, field.name);
        if (!found)
            continue;
        void* address = field.address(static_cast<Object*>(this));
        // The address is untyped, so the cast must name the field's exact type. Fields of other
        // types are left alone.
        if (field.type == &kValueType<Handle<Button>>)
            *static_cast<Handle<Button>*>(address) = found->GetComponent<Button>();
        else if (field.type == &kValueType<Handle<TextLabel>>)
            *static_cast<Handle<TextLabel>*>(address) = found->GetComponent<TextLabel>();
        else if (field.type == &kValueType<Handle<SceneObject>>)
            *static_cast<Handle<SceneObject>*>(address) = found;
    }
}

// Calls the controller's accessor through the member pointer in the table. Callers must expect
// null, which is the answer without a controller.
AdBase* AdTestUI::AdOf(const Format& format) const {
    return adController ? ((*adController).*format.ad)() : nullptr;
}

void AdTestUI::SetStatus(const Format& format, std::string_view status) const {
    if (const Handle<TextLabel> text = this->*format.status) {
        text->SetText(status);
        text->color = GetStatusColor(status);
    }
}

bool AdTestUI::AreAdsOn() const {
    return adController && !adController->NoAds();
}

void AdTestUI::ToggleAds() {
    adsEnabled = !adsEnabled;
    UpdateUI();
    Log::Info("Ads toggled to: {}", adsEnabled ? "Enabled" : "Disabled");
}

void AdTestUI::UpdateUI() {
    if (adsEnabledText) {
        adsEnabledText->SetText(adsEnabled ? "Ads: ENABLED" : "Ads: DISABLED");
        adsEnabledText->color = adsEnabled ? kGreen : kRed;
    }
    UpdateButtonStates();
}

// Load needs ads to be on; Show also needs an ad that has loaded. With ads on and nothing loaded,
// Load is enabled and Show is not.
void AdTestUI::UpdateButtonStates() {
    const bool areOn = AreAdsOn();
    for (const Format& format : kFormats) {
        if (const Handle<Button> load = this->*format.load)
            load->interactable = areOn;
        if (const Handle<Button> show = this->*format.show) {
            const AdBase* ad = AdOf(format);
            show->interactable = areOn && ad && ad->adLoaded;
        }
    }
}

void AdTestUI::OnRewardReceived() {
    Log::Info("Reward received!");
    if (rewardMessageText)
        rewardMessageText->SetText("Reward Received!");
    if (rewardPanel)
        rewardPanel->SetActive(true);
    // Stops the earlier countdown so that it can't cut the new one short. With rewards at 0 and 2
    // seconds, the panel would otherwise close at 3; this way it stays until 5.
    _hideRewardPanel.Stop();
    _hideRewardPanel = StartRoutine(HideRewardPanelLater());
}

// On real time: the screen is open while the game is paused.
Routine AdTestUI::HideRewardPanelLater() {
    co_await RealSeconds(kRewardPanelSeconds);
    HideRewardPanel();
}

void AdTestUI::HideRewardPanel() {
    if (rewardPanel)
        rewardPanel->SetActive(false);
}

} // namespace varnel
