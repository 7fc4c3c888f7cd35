/*
 * Runs the screen fade as a routine that moves the alpha a step each frame and then reports to its
 * callback. FadeToBlack and FadeOut either settle at once, when the screen is practically there,
 * or go through FadeToAlpha, which stops the running fade and tells its callback false before
 * starting the next. The alpha is kept apart from the image, so the timing and the checks work
 * without one.
 */
#include "Scripts/UI/Overlays/ScreenFade.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"

namespace varnel {
namespace {

constexpr float kNearlyBlack = 0.99f;
constexpr float kNearlyClear = 0.01f;
/// A fade that ends this low switches the image off.
constexpr float kHiddenBelow = 0.1f;
constexpr float kAdHoldSeconds = 2;

void DropSwingPress() {
    if (const Handle<BoolVariable> swing = ScriptableVariableHolder::Instance().InputSwingDetected)
        swing->SetValue(false);
}

void LoadInterstitial() {
    const Handle<AppLovinMaxController> ads = AppLovinMaxController::Instance();
    if (ads && !ads->NoAds() && ads->Interstitial())
        ads->Interstitial()->RequestAndLoadAd();
}

} // namespace

VARNEL_REGISTER(ScreenFade)

void ScreenFade::FadeToBlack(Callback onComplete, std::optional<float> customDuration, bool loadAd) {
    // A screen that is already black takes the short way: no press is dropped, no ad is requested
    // and no new fade starts.
    if (Alpha() > kNearlyBlack)
        return SettleAt(1, onComplete);
    DropSwingPress();
    Log::Info("FadeToOne");
    if (loadAd)
        LoadInterstitial();
    FadeToAlpha(1, customDuration.value_or(_duration), std::move(onComplete));
}

void ScreenFade::FadeOut(Callback onComplete, std::optional<float> customDuration) {
    if (Alpha() < kNearlyClear)
        return SettleAt(0, onComplete);
    Log::Info("FadeToZero");
    FadeToAlpha(0, customDuration.value_or(_duration), std::move(onComplete));
}

void ScreenFade::SettleAt(float target, const Callback& onComplete) {
    // A fade already heading for this target is left to finish with its own callback. At alpha
    // 0.995 on the way to 0, a call for black stops that fade and puts the alpha at 1.
    if (IsFading() && _currentTarget != target) {
        m_currentFadeRoutine.Stop();
        if (const Callback replaced = std::exchange(m_currentCallback, {}))
            replaced(false);
        Show(target, kHiddenBelow);
    }
    if (onComplete)
        onComplete(true);
}

void ScreenFade::FadeToAlpha(float targetAlpha, float duration, Callback onComplete) {
    if (IsFading()) {
        m_currentFadeRoutine.Stop();
        if (const Callback replaced = std::exchange(m_currentCallback, {}))
            replaced(false);
    }
    m_currentCallback = std::move(onComplete);
    _currentTarget = targetAlpha;
    m_currentFadeRoutine = StartRoutine(Fade(targetAlpha, duration, ++_fades));
}

Routine ScreenFade::Fade(float targetAlpha, float duration, int fade) {
    const float start = Alpha();
    // From 0 to 1 in 0.5 s, the alpha is 0.4 after 0.2 s. The clamp catches a last frame that
    // overshoots, and a duration of 0 skips the loop and so the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        Show(start + (targetAlpha - start) * std::clamp(elapsed / duration, 0.0f, 1.0f), 0);
        co_await NextFrame();
    }
    Show(targetAlpha, kHiddenBelow);
    // Cleared before the wait, so the fade no longer counts as running when its callback is
    // called, and a fade started meanwhile does not cut that callback off.
    m_currentFadeRoutine = {};
    // The callback is this fade's own: one started in the frame between keeps its own for its own end.
    Callback callback = fade == _fades ? std::exchange(m_currentCallback, {}) : Callback();
    co_await NextFrame();
    if (callback)
        callback(true);
}

void ScreenFade::Show(float alpha, float hiddenBelow) {
    _alpha = alpha;
    if (!_image)
        return;
    _image->Owner().SetActive(alpha > hiddenBelow);
    _image->SetAlpha(alpha);
}

void ScreenFade::SetAlpha(float completion) {
    if (IsFading())
        return Log::Warning("Fade is running, skipping");
    Show(completion, kNearlyClear);
}

void ScreenFade::ShowAdWithFade(Callback onComplete, std::function<void()> onFadeToBlack,
                                std::optional<float> customDuration) {
    StartRoutine(FadeAroundAd(std::move(onComplete), std::move(onFadeToBlack), customDuration));
}

Routine ScreenFade::FadeAroundAd(Callback onComplete, std::function<void()> onFadeToBlack,
                                 std::optional<float> duration) {
    FadeToBlack({}, duration, true);
    // Waits by time, not for the fade's callback, so the sequence goes on even if another fade
    // steps in. By default it is black at 0.5 s, starts back at 2.5 s and is clear at about 3 s.
    co_await Seconds(duration.value_or(_duration));
    if (onFadeToBlack)
        onFadeToBlack();
    Log::Info("Showing ad...");
    co_await Seconds(kAdHoldSeconds);
    FadeOut(std::move(onComplete), duration);
}

void ScreenFade::OnDisable() {
    if (!IsFading())
        return;
    m_currentFadeRoutine.Stop();
    m_currentFadeRoutine = {};
    // The member is emptied before the call, so this callback cannot be reached a second time from
    // within it.
    if (const Callback stopped = std::exchange(m_currentCallback, {}))
        stopped(false);
}

} // namespace varnel
