/*
 * Gives the player's states a common life cycle. OnInit collects the agent's components; OnEnter
 * subscribes to the world's phases, starts the animation and plays the enter audio; OnExit ends
 * the subscriptions and the end watch. PlayAnimation picks a transition, PlayTransition starts or
 * adopts it, and with _finishAfterAnimationEnd set, WatchEnd turns its end into Finish. An
 * override of OnEnter or OnExit must call the base version to keep subscribing and unsubscribing
 * paired. FSMStateBase has two phase hooks and neither animation nor audio.
 */
#include "Scripts/Player/States/StateBase.h"

#include "Engine/Loop/World.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"

namespace varnel {

VARNEL_REGISTER(StateBase)
VARNEL_REGISTER(FSMStateBase)

namespace {

constexpr float kBGMFadeOutSeconds = 1;

} // namespace

void StateBase::OnInit() {
    transform = &Agent();
    rb = Agent().GetComponent<Rigidbody>();
    animationComponent = Agent().GetComponent<AnimationComponent>();
}

// Finish can be called from inside PlayAnimation, when an adopted animation has already ended. It
// then comes before the enter audio and before whatever a derived OnEnter does after calling this.
void StateBase::OnEnter() {
    RegisterHooks();
    PlayAnimation();
    PlayEnterAudio();
}

void StateBase::OnExit() {
    UnregisterHooks();
    // The music is stopped before the exit audio starts, because an exit asset may itself be music
    // played through PlayBGM2, and the reverse order could cut it off.
    if (std::exchange(m_playedBGMOnEnter, false)) {
        AudioManager::Instance().StopBGM2(kBGMFadeOutSeconds);
        Log::Info("[{}] Stopping BGM on exit", ClassName());
    }
    PlayExitAudio();
    // An animation that ends after the state was left must not finish it the next time it is entered.
    StopWatchingEnd();
}

void StateBase::RegisterHooks() {
    _hooks = {
        World::On(Phase::FixedUpdate).Subscribe(this, [this] { OnFixedUpdate(); }),
        World::On(Phase::LateUpdate).Subscribe(this, [this] { OnLateUpdate(); }),
        World::On(Phase::Gizmos).Subscribe(this, [this] { OnDrawGizmos(); }),
        World::On(Phase::DebugGui).Subscribe(this, [this] { OnDrawGUI(); }),
    };
}

void StateBase::UnregisterHooks() {
    // Must list the phases in the order RegisterHooks subscribes them, since each hook is matched
    // to its phase by index.
    constexpr std::array kPhases{Phase::FixedUpdate, Phase::LateUpdate, Phase::Gizmos, Phase::DebugGui};
    for (std::size_t i = 0; i < kPhases.size(); ++i)
        World::On(kPhases[i]).Unsubscribe(std::exchange(_hooks[i], {}));
}

void StateBase::PlayAnimation() {
    // The first source that is set wins: the asset, then the bare clip, then m_transition. Only
    // the asset honours _replaySameAnimation; the other two never restart a running animation.
    if (const Handle<AnimationSO> asset = _animation.Get()) {
        PlayTransition(asset->Transition(), _replaySameAnimation, Skip::Warn);
    } else if (const Handle<AnimationClip> clip = _animationClip.Get()) {
        PlayTransition(AnimationTransition::Of(clip), false, Skip::Warn);
    } else if (m_transition) {
        PlayTransition(m_transition, false, Skip::Quiet);
    }
}

bool StateBase::IsAlreadyPlaying(const AnimationTransition& transition) const {
    const Handle<AnimationState> current = animationComponent ? animationComponent->CurrentState() : nullptr;
    if (!current)
        return false;
    // A mixer or a sequence has no single clip: it is playing only as the very same transition.
    return transition.clip ? current->Clip() == transition.clip : current->Transition() == transition;
}

// Returns true when the animation was started or restarted, false when it was left running or
// there was nothing to play. In the last case no end is watched, so the state will not finish by
// animation.
bool StateBase::PlayTransition(const AnimationTransition& transition, bool replay, Skip skip) {
    if (!animationComponent || !transition)
        return false;
    const bool isPlaying = IsAlreadyPlaying(transition);
    if (isPlaying && !replay) {
        const std::string_view name = transition.Name();
        if (skip == Skip::Warn)
            Log::Warning("[{}] Skipping animation play - Already playing: {}", ClassName(), name);
        else
            Log::Info("[{}] Skipping animation play - Already playing: {}", ClassName(), name);
        // The running animation becomes this state's, so that a state that waits for its end still finishes.
        mAnimationState = animationComponent->CurrentState();
    } else {
        mAnimationState = animationComponent->Play(transition);
        // A replayed animation goes back to its starting point: a transition start of 0.2 puts it
        // at 0.2 of its length, and no start puts it at 0.
        if (isPlaying && mAnimationState)
            mAnimationState->SetNormalizedTime(transition.start.value_or(0));
    }
    if (_finishAfterAnimationEnd) {
        if (transition.Kind() == AnimationKind::Sequence)
            FinishOnSequenceEnd(mAnimationState);
        else
            FinishOnAnimationEnd(mAnimationState);
    }
    return !isPlaying || replay;
}

void StateBase::FinishOnAnimationEnd(Handle<AnimationState> state) {
    if (!state) {
        Log::Error("state is null");
        return;
    }
    WatchEnd(state, std::nullopt);
}

void StateBase::FinishOnSequenceEnd(Handle<AnimationState> state) {
    if (!state) {
        Log::Error("state is null");
        return;
    }
    // For three clips the watched index is 2, so the ends of clips 0 and 1 are ignored. An empty
    // sequence has no last index and waits for OnEnd instead.
    const std::size_t clips = state->Transition().sequence.size();
    WatchEnd(state, clips > 0 ? std::optional(clips - 1) : std::nullopt);
}

void StateBase::WatchEnd(Handle<AnimationState> state, std::optional<std::size_t> lastClip) {
    // A state watches one animation at a time; starting another replaces the earlier watch.
    StopWatchingEnd();
    // An adopted animation that has already ended raises no end again.
    if (state->HasEnded()) {
        Finish();
        return;
    }
    _watched = state;
    if (lastClip) {
        _endSubscription = state->OnClipEnd.Subscribe(this, [this, last = *lastClip](std::size_t clip) {
            if (clip == last) {
                // The watch is dropped before Finish, so another end of the same animation cannot
                // finish the state twice.
                StopWatchingEnd();
                Finish();
            }
        });
    } else {
        _endSubscription = state->OnEnd.Subscribe(this, [this] {
            StopWatchingEnd();
            Finish();
        });
    }
}

// May be called when nothing is watched. Which of the two events holds the subscription is not
// recorded, so both are told to drop it.
void StateBase::StopWatchingEnd() {
    if (const Handle<AnimationState> watched = std::exchange(_watched, nullptr)) {
        watched->OnEnd.Unsubscribe(_endSubscription);
        watched->OnClipEnd.Unsubscribe(_endSubscription);
    }
    _endSubscription = {};
}

void StateBase::PlayEnterAudio() {
    if (!_playEnterAudio)
        return;
    // An asset reference whose ID is empty or unknown to the database falls back to the plain
    // clip.
    if (!_enterAudioAsset.ID().empty() && GameAssetDatabase::Instance().GetAudioAsset(_enterAudioAsset)) {
        PlayAudioAsset(_enterAudioAsset, true);
    } else if (const Handle<AudioClip> clip = _enterAudio.Get()) {
        AudioManager::Instance().Play(clip, 1, Agent().Position());
        Log::Info("[{}] Playing enter audio: {}", ClassName(), clip->Name());
    }
}

void StateBase::PlayExitAudio() {
    // Exit audio has no plain clip to fall back on, so an unresolved reference stays silent.
    if (_playExitAudio && !_exitAudioAsset.ID().empty() && GameAssetDatabase::Instance().GetAudioAsset(_exitAudioAsset))
        PlayAudioAsset(_exitAudioAsset, false);
}

void StateBase::PlayAudioAsset(const AudioAssetReference& reference, bool isEnter) {
    // Callers must have checked that the reference resolves, because the result is dereferenced
    // without a test.
    const AudioAsset& asset = *GameAssetDatabase::Instance().GetAudioAsset(reference);
    AudioManager& audio = AudioManager::Instance();
    if (asset.AudioType() == AudioType::BGM) {
        audio.PlayBGM2(asset.AudioClip(), asset.DefaultVolume());
        // Only music started on entering sets the flag. Exit music leaves it alone and so plays on
        // after the state, and is not stopped by this state's next exit on its own account.
        m_playedBGMOnEnter |= isEnter;
    } else {
        // Without a point the manager plays at the camera.
        audio.Play(asset.AudioClip(), asset.DefaultVolume(),
                   asset.IsSpatial() ? std::optional(Agent().Position()) : std::nullopt);
    }
    if (isEnter)
        Log::Info("[{}] Playing enter audio from GameAssetDatabase: {}", ClassName(), asset.DisplayName());
    else
        Log::Info("[{}] Playing exit audio from GameAssetDatabase: {}", ClassName(), asset.DisplayName());
}

void FSMStateBase::OnEnter() {
    _hooks = {
        World::On(Phase::FixedUpdate).Subscribe(this, [this] { OnFixedUpdate(); }),
        World::On(Phase::Gizmos).Subscribe(this, [this] { OnDrawGizmos(); }),
    };
}

void FSMStateBase::OnExit() {
    // The indices follow the order of subscription in OnEnter: 0 is FixedUpdate and 1 is Gizmos.
    // Reordering one side means reordering the other.
    World::On(Phase::FixedUpdate).Unsubscribe(std::exchange(_hooks[0], {}));
    World::On(Phase::Gizmos).Unsubscribe(std::exchange(_hooks[1], {}));
}

} // namespace varnel
