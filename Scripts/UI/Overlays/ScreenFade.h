#pragma once

#include "Engine/UI/Widget.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"

namespace varnel {

/// The one full-screen fade, on game time. A new fade replaces the one under way, whose callback then never runs.
/// One that the scene has not set up shows nothing but keeps the timing.
class ScreenFade : public SceneSingleton<ScreenFade> {
public:
    static constexpr float kDefaultDuration = 0.5f;

    /// To black. `loadAd` asks the interstitial to load meanwhile; the fade itself never shows an ad.
    void FadeToBlack(std::function<void()> onComplete = {}, float duration = kDefaultDuration, bool loadAd = false);
    /// Back to the picture.
    void FadeOut(std::function<void()> onComplete = {}, float duration = kDefaultDuration);
    /// Stops any fade. 1 is black.
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const { return _alpha; }

private:
    Routine Fade(float to, float duration, std::function<void()> onComplete);

    Handle<CanvasGroup> canvasGroup;
    float _alpha = 0;
    RoutineHandle _fade;

    VARNEL_CLASS(ScreenFade, Component, canvasGroup)
};

} // namespace varnel
