/*
 * Plays animation states one at a time and fades between them. Play finds or makes the state,
 * BeginFade records what the fade starts from, and Animate moves time on in each animation phase,
 * then poses the bones through the Animator when a pose is due. Events come back through Send,
 * which offers them to the components of the object and of its model. States are held by
 * unique_ptr, so _current and _previous stay valid when _states grows.
 */
#include "Engine/Animation/AnimationComponent.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {

VARNEL_REGISTER(AnimationComponent)

namespace {

/// Goes by the game's camera and not by what was drawn, so that a run is the same with and without a picture.
int FramesBetweenPoses(Vec3 position) {
    constexpr float kAlwaysPosedWithin = 15;
    constexpr float kMetresPerSkippedFrame = 35;
    constexpr int kUnseen = 8;
    const Handle<SceneObject> camera = Scenes().FindWithTag("MainCamera");
    if (!camera)
        return 1;
    const Vec3 way = position - camera->Position();
    // A negative dot product means that the object lies behind the camera.
    if (Length(way) > kAlwaysPosedWithin && Dot(way, camera->Forward()) < 0)
        return kUnseen;
    // Below 35 metres the result is 1, a pose every frame. At 70 metres it is 1 + 2, every third
    // frame, and from 245 metres the clamp holds it at 8.
    return 1 + static_cast<int>(Clamp(Length(way) / kMetresPerSkippedFrame, 0, kUnseen - 1));
}

void CallListeners(Handle<SceneObject> object, const AnimationEvent& event) {
    // By index: a listener may add components, or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        RunGuarded(component, [&] { Assets().Invoke(component, event.method, event.arguments); });
    }
}

} // namespace

Handle<AnimationState> AnimationComponent::Play(const AnimationTransition& transition, float fadeSeconds) {
    if (!transition) {
        Log::Error("AnimationComponent: {} was given nothing to play", Name());
        return nullptr;
    }
    AnimationState& state = StateOf(transition);
    if (&state != _current || state.HasEnded() || transition.start) {
        // Must run before _current changes and before Seek, because it samples the pose on show. A
        // state that restarts cannot also be the moving start of its own fade, so it fades from
        // its frozen pose.
        BeginFade(fadeSeconds, &state != _current);
        _current = &state;
        state.Seek(transition.start.value_or(0));
    }
    // Happens even when the state simply carries on, so a caller adds its listeners again after
    // each Play.
    state.DropListeners();
    state.SetSpeed(transition.speed);
    return state;
}

void AnimationComponent::Stop() {
    // Freezes the present pose while _current is still set; Sample returns that pose from then on.
    BeginFade(0, false);
    _current = nullptr;
}

bool AnimationComponent::IsPlaying(const AnimationTransition& transition) const {
    return _current && _current->Transition() == transition;
}

Handle<Animator> AnimationComponent::GetAnimator() const {
    if (!_animator)
        _animator = GetComponent<Animator>();
    return _animator;
}

Pose AnimationComponent::Sample() const {
    if (!_current)
        return _frozen.value_or(Pose{});
    // Also catches a fade of 0 seconds, which would divide by zero below.
    if (_fadeElapsed >= _fadeSeconds)
        return _current->Sample();
    return Blend(_previous ? _previous->Sample() : _frozen.value_or(Pose{}), _current->Sample(),
                 SmoothStep(_fadeElapsed / _fadeSeconds));
}

void AnimationComponent::ApplyPose() const {
    if (const Handle<Animator> animator = GetAnimator(); animator && animator->IsEnabled())
        animator->ApplyPose(Sample());
}

void AnimationComponent::OnEnable() {
    World::On(Phase::Animation).Subscribe(this, &AnimationComponent::Animate);
    if (!_current && defaultAnimation)
        Play(defaultAnimation);
}

void AnimationComponent::OnDisable() {
    World::On(Phase::Animation).Unsubscribe(this);
}

AnimationState& AnimationComponent::StateOf(const AnimationTransition& transition) {
    for (const auto& state : _states)
        if (state->Transition() == transition)
            return *state;
    return *_states.emplace_back(std::make_unique<AnimationState>(*this, transition));
}

// An interrupted fade is frozen as it stands, so that no number of quick changes makes the pose jump or cost more.
void AnimationComponent::BeginFade(float seconds, bool keepsPreviousMoving) {
    // Before the first pose there is nothing on show to fade from, so the first animation starts
    // at full weight instead of blending out of a default pose.
    const bool hasShownAnything = _nextPoseFrame > 0 && (_current || _frozen);
    if (_current && keepsPreviousMoving)
        _current->DropListeners();
    // Sample reads _previous, _fadeSeconds and _fadeElapsed, so it must run before the lines below
    // change them.
    _frozen = Sample();
    _previous = keepsPreviousMoving && _fadeElapsed >= _fadeSeconds ? _current : nullptr;
    _fadeSeconds = hasShownAnything ? seconds : 0;
    _fadeElapsed = 0;
}

void AnimationComponent::SmoothOverJump() {
    // At 0 a fade has only just begun and its starting pose is already recorded, so the jump needs
    // no new fade.
    if (_fadeElapsed > 0)
        BeginFade(_current->Transition().fade, false);
}

void AnimationComponent::Animate() {
    if (const float delta = Time::Delta(); delta > 0 && _current) {
        _fadeElapsed += delta;
        if (_previous && _fadeElapsed < _fadeSeconds)
            _previous->Advance(delta);
        _current->AdvanceAndRaise(delta);
    }
    // Tested after the events were raised, since a listener may have disabled this component.
    if (IsActiveAndEnabled() && Time::Frame() >= _nextPoseFrame) {
        _nextPoseFrame = Time::Frame() + FramesBetweenPoses(Owner().Position());
        ApplyPose();
    }
}

void AnimationComponent::Send(const AnimationEvent& event) {
    const Handle<SceneObject> model = GetAnimator() ? _animator->Model() : nullptr;
    CallListeners(Owner(), event);
    // A model that is the object itself has already had the event.
    if (model.Get() != &Owner())
        CallListeners(model, event);
}

} // namespace varnel
