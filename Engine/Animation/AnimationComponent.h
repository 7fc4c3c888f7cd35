#pragma once

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Scene/Component.h"

namespace varnel {

class Animator;

/// Plays one animation at a time, on game time, and poses the bones of the Animator on the same object.
/// Characters far from the object tagged "MainCamera", or behind it, are posed less often; their events never wait.
class AnimationComponent : public Component {
public:
    /// Fades to the transition. One that is already playing carries on, unless it has ended or has a `start`.
    /// An empty transition logs an error, changes nothing and gives an absent state.
    Handle<AnimationState> Play(const AnimationTransition& transition) { return Play(transition, transition.fade); }
    Handle<AnimationState> Play(const AnimationTransition& transition, float fadeSeconds);
    Handle<AnimationState> Play(Handle<AnimationClip> clip) { return Play(AnimationTransition::Of(clip)); }
    /// Holds the present pose, with no current state.
    void Stop();

    /// Absent until something is played.
    [[nodiscard]] Handle<AnimationState> CurrentState() const { return _current; }
    [[nodiscard]] bool IsPlaying(const AnimationTransition& transition) const;
    [[nodiscard]] Handle<Animator> GetAnimator() const;

    /// The current state blended with what it is fading from.
    [[nodiscard]] Pose Sample() const;
    /// Poses the bones now instead of in the frame's animation phase.
    void ApplyPose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationState;

    AnimationState& StateOf(const AnimationTransition& transition);
    void BeginFade(float seconds, bool keepsPreviousMoving);
    void SmoothOverJump();
    void Animate();
    void Send(const AnimationEvent& event);

    /// Played on being enabled, when nothing else has been.
    AnimationTransition defaultAnimation;

    std::vector<std::unique_ptr<AnimationState>> _states;
    AnimationState* _current = nullptr;
    /// The fade starts from this state, which keeps moving, or without one from the frozen pose.
    AnimationState* _previous = nullptr;
    std::optional<Pose> _frozen;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    std::int64_t _nextPoseFrame = 0;
    mutable Handle<Animator> _animator;

    VARNEL_CLASS(AnimationComponent, Component, defaultAnimation)
};

} // namespace varnel
