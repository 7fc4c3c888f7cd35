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
    if (!text || !background)
        return Log::Error("The banner {} needs a text and a background", Name());
    StopAnimating(*text);
    StopAnimating(*background);

    if (newText.empty())
        return FadeAway(fadeDuration, [this] {
            text->SetText("");
            Owner().SetActive(false);
        });

    Owner().SetActive(true);
    if (text->Text().empty())
        AnimateIn(newText);
    else
        FadeAway(fadeDuration / 2, [this, next = std::string(newText)] { AnimateIn(next); });
}

void GameSideUI::AnimateIn(std::string_view newText) {
    text->SetText(newText);
    TweenFade(*background, kBackgroundAlpha, fadeDuration);
    TweenFade(*text, 1, fadeDuration);
    Pulse(background->Owner());
    Pulse(text->Owner());
}

void GameSideUI::FadeAway(float seconds, std::function<void()> then) const {
    TweenFade(*text, 0, seconds);
    TweenFade(*background, 0, seconds).OnComplete([self = Handle(this), then = std::move(then)] {
        if (self)
            then();
    });
}

void GameSideUI::Pulse(SceneObject& object) const {
    Tween::Sequence(object)
        .Append(TweenScale(object, scaleAmount, scaleDuration / 2).SetEase(Ease::OutQuad))
        .Append(TweenScale(object, 1, scaleDuration / 2).SetEase(Ease::InQuad));
}

} // namespace varnel
