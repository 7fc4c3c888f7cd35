#pragma once

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/State.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Player/Animation/AnimationSO.h"

namespace varnel {

/// The value of the shared variable that a parameter names; the type's default when it names none.
template <class T>
[[nodiscard]] auto ValueOf(const Param<Handle<T>>& param) -> std::remove_cvref_t<decltype(param.Get()->Value())> {
    const Handle<T> variable = param.Get();
    return variable ? variable->Value() : std::remove_cvref_t<decltype(variable->Value())>{};
}

/// The asset that a parameter names; the game's one asset of that kind when it names none.
template <class T>
[[nodiscard]] T& AssetOf(const Param<Handle<T>>& param) {
    const Handle<T> asset = param.Get();
    return asset ? *asset : T::Instance();
}

/// The base of the player's states and of the combat bots'. While a state is active it gets physics-step, late,
/// debug-drawing and debug-GUI hooks; on entering it plays its animation and enter sound, and on leaving it stops the
/// music it started and plays its exit sound. With `_finishAfterAnimationEnd` it finishes when its animation ends.
///
/// The animation comes from the first source that is set: `_animation`, `_animationClip`, then `m_transition`, which
/// a subclass sets before calling OnEnter. An animation that is already playing carries on rather than restarting.
/// Subclasses that override a hook of the framework call the base.
class StateBase : public State {
protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

    /// Each physics step while active.
    virtual void OnFixedUpdate() {}
    /// After each frame's updates and animation, while active.
    virtual void OnLateUpdate() {}
    virtual void OnDrawGUI() {}
    virtual void OnDrawGizmos() {}

    virtual void PlayEnterAudio();
    virtual void PlayExitAudio();
    virtual void PlayAnimation();

    /// Finishes the state when `state` next ends, unless the state is left first. Absent: logs "state is null".
    void FinishOnAnimationEnd(Handle<AnimationState> state);
    /// Finishes the state when the last clip of the sequence that `state` plays ends, unless the state is left first.
    void FinishOnSequenceEnd(Handle<AnimationState> state);

    /// The agent's, cached on the first entry; absent when the agent has none.
    Handle<SceneObject> transform;
    Handle<Rigidbody> rb;
    Handle<AnimationComponent> animationComponent;

    /// The state started by the last PlayAnimation, or the one it found already playing.
    Handle<AnimationState> mAnimationState;
    /// The third animation source, for subclasses that choose their animation as they enter.
    AnimationTransition m_transition;

    Param<Handle<AnimationSO>> _animation;
    Param<Handle<AnimationClip>> _animationClip;
    /// Played at the agent when no `_enterAudioAsset` is set.
    Param<Handle<AudioClip>> _enterAudio;
    /// For `_animation` only: plays its transition again from the start even when it is playing.
    bool _replaySameAnimation = false;
    /// Music (an asset of type BGM) plays on the second music channel and ends when the state is left.
    AudioAssetReference _enterAudioAsset;
    /// Music started here outlasts the state.
    AudioAssetReference _exitAudioAsset;
    bool _playEnterAudio = true;
    bool _playExitAudio = false;
    bool _finishAfterAnimationEnd = false;

private:
    enum class Skip { Warn, Quiet };

    /// False when the transition is already playing and was left running.
    bool PlayTransition(const AnimationTransition& transition, bool replay, Skip skip);
    [[nodiscard]] bool IsAlreadyPlaying(const AnimationTransition& transition) const;
    void WatchEnd(Handle<AnimationState> state, std::optional<std::size_t> lastClip);
    void StopWatchingEnd();
    void PlayAudioAsset(const AudioAssetReference& reference, bool isEnter);
    void RegisterHooks();
    void UnregisterHooks();

    std::array<Subscription, 4> _hooks{};
    Handle<AnimationState> _watched;
    Subscription _endSubscription{};
    bool m_playedBGMOnEnter = false;

    VARNEL_CLASS(StateBase, State, _animation, _animationClip, _enterAudio, _replaySameAnimation, _enterAudioAsset,
                 _exitAudioAsset, _playEnterAudio, _playExitAudio, _finishAfterAnimationEnd)
};

/// A lighter state: only the physics-step and debug-drawing hooks, without animation or sound.
class FSMStateBase : public State {
protected:
    void OnEnter() override;
    void OnExit() override;

    virtual void OnFixedUpdate() {}
    virtual void OnDrawGizmos() {}

private:
    std::array<Subscription, 2> _hooks{};

    VARNEL_CLASS(FSMStateBase, State)
};

} // namespace varnel
