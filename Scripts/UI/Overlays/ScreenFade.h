#pragma once

#include "Engine/UI/Graphics/Image.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"

namespace varnel {

/// The one full-screen black fade, on game time: it stands still in a pause. One fade runs at a time.
/// A fade's callback gets true when it reaches its target (at once when the screen is there already), and false when
/// another fade replaces it or the fade is switched off. Every callback may be empty. A fade without an image (one
/// made on demand) shows nothing but keeps the timing.
class ScreenFade : public SceneSingleton<ScreenFade> {
public:
    using Callback = std::function<void(bool finished)>;

    [[nodiscard]] float Alpha() const { return _alpha; }
    [[nodiscard]] bool IsFading() const { return m_currentFadeRoutine.IsRunning(); }

    /// `loadAd` asks the interstitial to load, so that the caller can show it while black; the fade shows none.
    /// A swing press in progress is dropped.
    void FadeToBlack(Callback onComplete = {}, std::optional<float> customDuration = {}, bool loadAd = false);
    void FadeOut(Callback onComplete = {}, std::optional<float> customDuration = {});
    /// Replaces the running fade. A duration of 0 or less sets the alpha at once and calls back a frame later.
    void FadeToAlpha(float targetAlpha, float duration, Callback onComplete);
    /// Sets the alpha at once, unless a fade is running.
    void SetAlpha(float completion);
    /// Fades to black, calls `onFadeToBlack` once black, holds 2 s more and fades back in. It runs on this component,
    /// so it outlives the screen that started it.
    void ShowAdWithFade(Callback onComplete = {}, std::function<void()> onFadeToBlack = {},
                        std::optional<float> customDuration = {});

private:
    void OnDisable() override;
    /// At `target` already: a running fade the other way is cut short, so the screen stays where the caller wants it.
    void SettleAt(float target, const Callback& onComplete);
    /// Switches the image off at `hiddenBelow` or less.
    void Show(float alpha, float hiddenBelow);
    Routine Fade(float targetAlpha, float duration, int fade);
    Routine FadeAroundAd(Callback onComplete, std::function<void()> onFadeToBlack, std::optional<float> duration);

    Handle<Image> _image;
    float _duration = 0.5f;

    Callback m_currentCallback;
    RoutineHandle m_currentFadeRoutine;
    float _alpha = 0;
    float _currentTarget = 0;
    int _fades = 0;

    VARNEL_CLASS(ScreenFade, Component, _image, _duration)
};

} // namespace varnel
