#pragma once

#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Layout/LayoutGroup.h"

namespace varnel {

/// A banner with one text, animated on game time.
class GameSideUI : public Component {
public:
    /// Cross-fades to the text, dropping whatever animation is under way. An empty one fades the banner out and
    /// switches its object off.
    void SetText(std::string_view newText);
    void AnimateIn(std::string_view newText);

protected:
    Handle<LinearLayoutGroup> layoutGroup;

private:
    void FadeAway(float seconds, std::function<void()> then) const;
    void Pulse(SceneObject& object) const;

    Handle<TextLabel> text;
    Handle<Image> background;
    float fadeDuration = 0.5f;
    float scaleDuration = 0.3f;
    float scaleAmount = 1.1f;

    VARNEL_CLASS(GameSideUI, Component, layoutGroup, text, background, fadeDuration, scaleDuration, scaleAmount)
};

} // namespace varnel
