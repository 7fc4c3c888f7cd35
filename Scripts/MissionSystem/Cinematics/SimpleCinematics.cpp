/*
 * Holds the short steps of a scene: playing an animation, an effect or a sound, changing a scale,
 * and waiting. StartStep does the work that is due at once and completes the step when its
 * character or entity is missing, so that a scene does not hang on it. UpdateStep then watches the
 * elapsed time, the animation state or the scale, and calls CompleteStep when the goal is met. The
 * delayed steps have no start of their own and do their work in UpdateStep.
 */
#include "Scripts/MissionSystem/Cinematics/SimpleCinematics.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"

namespace varnel {

VARNEL_REGISTER(PlayAnimationCinematic)
VARNEL_REGISTER(PlayFXCinematic)
VARNEL_REGISTER(PlaySoundCinematic)
VARNEL_REGISTER(SetScaleCinematic)
VARNEL_REGISTER(WaitCinematic)
VARNEL_REGISTER(WaitForAllCinematicsFinished)

// Animation

const varnel::AnimationAsset* PlayAnimationCinematic::AnimatingRecord() const {
    const varnel::AnimationAsset* record = AnimationAsset.ID().empty() ? nullptr : AnimationAsset.Asset();
    // A record without a transition counts as no record, which lets GetAnimation fall back to
    // AnimationID.
    return record && record->AnimationTransition() ? record : nullptr;
}

const AnimationTransition* PlayAnimationCinematic::GetAnimation() const {
    if (const varnel::AnimationAsset* record = AnimatingRecord())
        return &record->AnimationTransition();
    const std::optional<GenericAnimationName> name = ParseEnum<GenericAnimationName>(AnimationID);
    if (!name)
        return nullptr;
    return GenericAnimationContainerSO::Instance().Animations.Find(*name);
}

bool PlayAnimationCinematic::StartStep() {
    Cinematic::StartStep();
    const Handle<CinematicsCharacter> character = GetNPC();
    if (!character) {
        Log::Error("PlayAnimationCinematic: Character with ID '{}' not found in EntityManager", EntityID());
        CompleteStep();
        return true;
    }
    // This must be checked before PlayAnimation, which dereferences the result without a test of
    // its own.
    if (!GetAnimation()) {
        Log::Warning("PlayAnimationCinematic: No animation source provided for {}. Please set either AnimationAsset "
                     "or AnimationID.",
                     EntityID());
        CompleteStep();
        return true;
    }
    PlayAnimation(*character);
    const varnel::AnimationAsset* record = AnimationAsset.ID().empty() ? nullptr : AnimationAsset.Asset();
    Log::Info("Playing animation cinematic {}: {} for {}", AnimatingRecord() ? "AnimationAsset" : "AnimationID",
              record && !record->DisplayName().empty() ? record->DisplayName() : AnimationID, EntityID());
    return true;
}

void PlayAnimationCinematic::PlayAnimation(CinematicsCharacter& character) {
    // The state is kept because UpdateStep judges by it whether the animation has ended or been
    // replaced.
    m_state = character.PlayAnimation(*GetAnimation());
    const Vec3 position = character.Owner().Position();
    // One sound at most is played here: AudioConfig comes first, and SoundName is the fallback
    // when it has none.
    if (AudioConfig && AudioConfig->HasAudio())
        PlayAudio(position);
    else if (SoundName != varnel::SoundName::None)
        AudioManager::Instance().Play(SoundName, position);
}

void PlayAnimationCinematic::UpdateStep() {
    // Another animation that took over, or a character without animation, ends the cinematic as finished.
    if (!m_state || !m_state->IsCurrent() || m_state->NormalizedTime() >= kFinishedAt)
        CompleteStep();
}

// Effect and sound

void PlayFXCinematic::UpdateStep() {
    // The completion test keeps the effect from being spawned again by a later update. With a
    // Delay of 0 the effect appears on the first update.
    if (IsStepComplete() || ElapsedTime() < Delay)
        return;
    PlayFX();
    CompleteStep();
}

void PlayFXCinematic::PlayFX() const {
    // Without a scene root, Position is taken as a world position.
    const Vec3 position = CinematicsParent ? CinematicsParent->TransformPoint(Position) : Position;
    if (const Handle<SceneObject> effect = GameAssetDatabase::Instance().SpawnAsset(AssetID, position))
        if (const Handle<ParticleSystem> particles = effect->GetComponent<ParticleSystem>())
            particles->Play();
}

void PlaySoundCinematic::UpdateStep() {
    // As with the effect, a step that is already complete must not play its sound again.
    if (IsStepComplete() || ElapsedTime() < Delay)
        return;
    PlaySound();
    CompleteStep();
}

void PlaySoundCinematic::PlaySound() const {
    AudioManager::Instance().Play(SoundName, Position);
}

// Scale

bool SetScaleCinematic::StartStep() {
    Cinematic::StartStep();
    // Cleared before the checks, so that a start which fails does not leave UpdateStep scaling
    // from an earlier run.
    m_isScaling = false;
    if (!HasEntity()) {
        Log::Error("SetScaleCinematic: Entity with ID '{}' not found in EntityManager", EntityID());
        CompleteStep();
        return false;
    }
    const Handle<SceneObject> target = GetEntityTransform();
    if (!target) {
        Log::Error("SetScaleCinematic: Could not get transform for entity '{}'", EntityID());
        CompleteStep();
        return false;
    }
    m_initialScale = target->LocalScale();
    // A speed of 0 or less would never bring the scale closer, so it is treated like InstantScale.
    if (InstantScale || ScaleSpeed <= 0) {
        target->SetLocalScale(TargetScale);
        CompleteStep();
    } else {
        m_isScaling = true;
    }
    // The sound is played for an instant change as well, after the step has completed.
    PlayAudio(target->Position());
    return true;
}

void SetScaleCinematic::UpdateStep() {
    if (!m_isScaling)
        return;
    // The entity is looked up again on each update, since it may have been removed while the scale
    // was changing.
    const Handle<SceneObject> target = HasEntity() ? GetEntityTransform() : Handle<SceneObject>();
    if (!target) {
        Log::Error("SetScaleCinematic: Entity with ID '{}' is gone", EntityID());
        m_isScaling = false;
        CompleteStep();
        return;
    }
    // The step limits the change of the whole vector, not of each axis. From (1, 1, 1) to (1, 1,
    // 4) at speed 2, a frame of 0.5 seconds moves by 1 and gives (1, 1, 2). Shrinking works the
    // same way.
    target->SetLocalScale(MoveTowards(target->LocalScale(), TargetScale, ScaleSpeed * Time::Delta()));
    if (Distance(target->LocalScale(), TargetScale) >= kCloseEnough)
        return;
    // Once less than 0.01 away, the scale is set to the exact target so that no remainder is left.
    target->SetLocalScale(TargetScale);
    m_isScaling = false;
    CompleteStep();
}

// Wait

void WaitCinematic::UpdateStep() {
    // The comparison is strict, so at exactly WaitTime the step still waits. A WaitTime of 0 ends
    // on the first update with time elapsed.
    if (ElapsedTime() > WaitTime)
        CompleteStep();
}

} // namespace varnel
