#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"

namespace varnel {

/// One text that pops up in the middle of the screen, stays and pops away, on game time.
class TextPopupUI : public SceneSingleton<TextPopupUI> {
public:
    /// Starts afresh, even while another text shows. One that the scene has not set up shows nothing.
    void ShowPopup(std::string_view text);

private:
    void Start() override;
    [[nodiscard]] bool IsSetUp() const { return canvasGroup && popupText && popupRect; }
    void Collapse() const;

    Handle<CanvasGroup> canvasGroup;
    Handle<TextLabel> popupText;
    Handle<SceneObject> popupRect;
    float showDuration = 0.5f;
    float stayDuration = 2;
    float hideDuration = 0.5f;
    float popupScale = 1.2f;

    Tween _currentSequence;

    VARNEL_CLASS(TextPopupUI, Component, canvasGroup, popupText, popupRect, showDuration, stayDuration, hideDuration,
                 popupScale)
};

} // namespace varnel
