/*
 * Runs a chain of callbacks: refresh the consent information, show the form if one is required,
 * then start the ad network if ads are allowed. An error at any step is logged and ends the chain.
 */
#include "Scripts/Services/Ads/ConsentManager.h"

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(ConsentManager)

void ConsentManager::Start() {
    // The answer may come after this component is gone, so the callbacks hold a handle and test it
    // before use.
    Consent().RequestInfoUpdate([self = Handle(this)](const std::optional<std::string>& error) {
        if (error)
            return Log::Error("Consent update error: {}", *error);
        Consent().LoadAndShowFormIfRequired([self](const std::optional<std::string>& formError) {
            if (formError)
                return Log::Error("Consent form error: {}", *formError);
            if (self)
                self->OnConsentGathered();
        });
    });
}

void ConsentManager::OnConsentGathered() {
    Log::Info("Consent has been gathered successfully");
    // Gathered means only that the form step ended without error; the player may still have
    // refused.
    if (Consent().CanRequestAds())
        InitializeMobileAds();
    else
        Log::Warning("Cannot request ads - consent not obtained");
}

void ConsentManager::InitializeMobileAds() {
    Log::Info("Initializing Mobile Ads SDK");
    Ads().Start([self = Handle(this)](bool started) {
        if (!started)
            return Log::Error("Failed to initialize Mobile Ads SDK");
        Log::Info("Mobile Ads SDK initialized successfully");
        if (self)
            self->OnAdsInitialized();
    });
}

void ConsentManager::OnAdsInitialized() {
    Log::Info("Ads are ready to be requested");
}

} // namespace varnel
