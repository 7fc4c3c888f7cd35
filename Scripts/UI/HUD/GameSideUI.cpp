/*
 * Shows, swaps and clears a banner's text by fading text and background together. SetText stops
 * the running animations, then picks a fade-in, a swap or a fade-out by whether the old and new
 * texts are empty.
 */
#include "Scripts/UI/HUD/GameSideUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"

namespace varnel {
namespace {

constexpr float kBackgroundAlpha = 0.8f;

void StopAnimating(const Graphic& graphic) {
    KillTweens(graphic);
    KillTweens(graphic.Owner());
}

} // namespace

VARNEL_REGISTER(GameSideUI)

void GameSideUI::SetText(std::string_view newText) {
    if (!_text || !_background)
        return Log::Error("The banner {} needs a text and a background", Name());
    StopAnimating(*_text);
    StopAnimating(*_background);

    if (newText.empty())
        return FadeAway(_fadeDuration, [this] {
            _text->SetText("");
            Owner().SetActive(false);
        });

    Owner().SetActive(true);
    // A swap with the default 0.5 s takes 0.25 s out and 0.5 s in. The text is copied because the
    // caller's view may no longer be valid by then.
    if (_text->Text().empty())
        AnimateIn(newText);
    else
        FadeAway(_fadeDuration / 2, [this, next = std::string(newText)] { AnimateIn(next); });
}

void GameSideUI::AnimateIn(std::string_view newText) {
    _text->SetText(newText);
    TweenFade(*_background, kBackgroundAlpha, _fadeDuration);
    TweenFade(*_text, 1, _fadeDuration);
    Pulse(_background->Owner());
    Pulse(_text->Owner());
}

void GameSideUI::FadeAway(float seconds, std::function<void()> then) const {
    TweenFade(*_text, 0, seconds);
    // One of the two fades carries the follow-up, so it runs once; the handle is tested because
    // the banner may be gone.
    TweenFade(*_background, 0, seconds).OnComplete([self = Handle(this), then = std::move(then)] {
        if (self)
            then();
    });
}

void GameSideUI::Pulse(SceneObject& object) const {
    Tween::Sequence(object)
        .Append(TweenScale(object, _scaleAmount, _scaleDuration / 2).SetEase(Ease::OutQuad))
        .Append(TweenScale(object, 1, _scaleDuration / 2).SetEase(Ease::InQuad));
}

} // namespace varnel
