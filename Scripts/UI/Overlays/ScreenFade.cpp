#include "Scripts/UI/Overlays/ScreenFade.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Services/Ads/AdController.h"

namespace varnel {

VARNEL_REGISTER(ScreenFade)

void ScreenFade::FadeToBlack(std::function<void()> onComplete, float duration, bool loadAd) {
    if (loadAd && !AdController::Instance().NoAds)
        AdController::Instance().Interstitial().LoadAd();
    _fade.Stop();
    _fade = StartRoutine(Fade(1, duration, std::move(onComplete)));
}

void ScreenFade::FadeOut(std::function<void()> onComplete, float duration) {
    _fade.Stop();
    _fade = StartRoutine(Fade(0, duration, std::move(onComplete)));
}

void ScreenFade::SetAlpha(float alpha) {
    _fade.Stop();
    _alpha = alpha;
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

Routine ScreenFade::Fade(float to, float duration, std::function<void()> onComplete) {
    const float from = _alpha;
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::Delta();
        _alpha = from + (to - from) * Progress(elapsed, duration);
        if (canvasGroup)
            canvasGroup->SetAlpha(_alpha);
    }
    _alpha = to;
    if (canvasGroup)
        canvasGroup->SetAlpha(to);
    if (onComplete)
        onComplete();
}

} // namespace varnel
