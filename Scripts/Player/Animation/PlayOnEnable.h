#pragma once

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// Plays its clip on the animation component each time its object is enabled, for props and extras that only ever
/// do one thing. Without an animation component or a clip it does nothing.
class PlayClipTransitionOnEnable : public Component {
private:
    void OnEnable() override;

    Handle<AnimationComponent> _animationComponent;
    AnimationTransition _clip;
    /// The transition last played.
    AnimationTransition mActiveMixer;

    VARNEL_CLASS(PlayClipTransitionOnEnable, Component, _animationComponent, _clip)
};

/// Plays its one-dimensional mixer each time its object is enabled and holds the mixer at `_value` every frame,
/// for a pose between two clips that content or a tool sets. Without an animation component or a mixer it does
/// nothing.
class PlayMixerOnEnable : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Handle<AnimationComponent> _animationComponent;
    AnimationTransition _mixer;
    /// The mixer's parameter.
    float _value = 0;
    /// The transition last played, and the state it started.
    AnimationTransition mActiveMixer;
    Handle<AnimationState> _playing;

    VARNEL_CLASS(PlayMixerOnEnable, Component, _animationComponent, _mixer, _value)
};

} // namespace varnel
