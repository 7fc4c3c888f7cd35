/*
 * Runs one fade-and-scale sequence per pop-up text, starting and ending hidden.
 */
#include "Scripts/UI/HUD/TextPopupUI.h"

#include "Engine/Tween/Tweens.h"

namespace varnel {

VARNEL_REGISTER(TextPopupUI)

void TextPopupUI::Start() {
    if (IsSetUp())
        Collapse();
}

void TextPopupUI::Collapse() const {
    canvasGroup->alpha = 0;
    popupRect->SetLocalScale(kZero);
}

void TextPopupUI::ShowPopup(std::string_view text) {
    if (!IsSetUp())
        return Log::Warning("TextPopupUI is not set up, and cannot show \"{}\"", text);
    popupText->SetText(text);
    _currentSequence.Kill();
    KillTweens(*canvasGroup);
    KillTweens(*popupRect);
    // A killed sequence leaves its values midway, and the new one has to start from hidden.
    Collapse();

    // With the default durations the text is fully visible at 1.2 times its size after 0.5 s, back
    // to normal size at 0.75 s, still until 2.75 s and gone at 3.25 s.
    _currentSequence = Tween::Sequence(*this)
                           .Append(TweenFade(*canvasGroup, 1, showDuration))
                           .Join(TweenScale(*popupRect, popupScale, showDuration))
                           .Append(TweenScale(*popupRect, 1, showDuration / 2))
                           .AppendInterval(stayDuration)
                           .Append(TweenFade(*canvasGroup, 0, hideDuration))
                           .Join(TweenScale(*popupRect, 0, hideDuration));
}

} // namespace varnel
