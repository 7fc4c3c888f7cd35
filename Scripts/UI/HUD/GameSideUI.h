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
    Handle<LinearLayoutGroup> _layoutGroup;

private:
    void FadeAway(float seconds, std::function<void()> then) const;
    void Pulse(SceneObject& object) const;

    Handle<TextLabel> _text;
    Handle<Image> _background;
    float _fadeDuration = 0.5f;
    float _scaleDuration = 0.3f;
    float _scaleAmount = 1.1f;

    VARNEL_CLASS(GameSideUI, Component, _layoutGroup, _text, _background, _fadeDuration, _scaleDuration, _scaleAmount)
};

} // namespace varnel
