#pragma once

#include "Scripts/MissionSystem/Cinematics/Cinematic.h"

namespace varnel {

class AnimationState;

// The small cinematics of a scene. Their times are game time: they stand still in a pause.

/// Plays an animation on an NPC: the asset record's when it resolves, else the generic animation named by AnimationID
/// (exact case). Completes at 99 % of the animation's first pass, or as soon as something else replaces it.
class PlayAnimationCinematic : public Cinematic {
public:
    static constexpr float kFinishedAt = 0.99f;

    std::string AnimationID;
    AnimationAssetReference AnimationAsset;
    /// Played at the character when AudioConfig has no sound.
    varnel::SoundName SoundName = varnel::SoundName::None;

    /// Null when neither source resolves.
    [[nodiscard]] const AnimationTransition* GetAnimation() const;
    bool StartStep() override;
    void UpdateStep() override;

private:
    /// The referenced record when it has an animation of its own; otherwise AnimationID is played.
    [[nodiscard]] const varnel::AnimationAsset* AnimatingRecord() const;
    void PlayAnimation(CinematicsCharacter& character);

    Handle<AnimationState> m_state;

    VARNEL_CLASS(PlayAnimationCinematic, Cinematic, AnimationID, AnimationAsset, SoundName)
};

/// Spawns an effect at Position (local to the scene root) after Delay seconds and starts its particles.
class PlayFXCinematic : public Cinematic {
public:
    MyAssetID AssetID = MyAssetID::FX_Explosion;
    Vec3 Position;
    float Delay = 0;

    void UpdateStep() override;
    /// Spawns the effect now; an effect that fails to spawn, or has no particles, shows nothing.
    void PlayFX() const;

    VARNEL_CLASS(PlayFXCinematic, Cinematic, AssetID, Position, Delay)
};

/// Plays a sound at the world Position after Delay seconds.
class PlaySoundCinematic : public Cinematic {
public:
    varnel::SoundName SoundName = varnel::SoundName::WebShooter;
    /// World position, not relative to the scene root.
    Vec3 Position;
    float Delay = 0;

    void UpdateStep() override;
    /// Plays the sound now.
    void PlaySound() const;

    VARNEL_CLASS(PlaySoundCinematic, Cinematic, SoundName, Position, Delay)
};

/// Sets its entity's local scale at once, or grows it towards TargetScale at ScaleSpeed; a speed of 0 or less
/// snaps to it.
class SetScaleCinematic : public Cinematic {
public:
    static constexpr float kCloseEnough = 0.01f;

    Vec3 TargetScale{1, 1, 1};
    /// Scale units a second.
    float ScaleSpeed = 1;
    bool InstantScale = true;

    bool StartStep() override;
    void UpdateStep() override;

private:
    /// The local scale at the start.
    Vec3 m_initialScale{1, 1, 1};
    bool m_isScaling = false;

    VARNEL_CLASS(SetScaleCinematic, Cinematic, TargetScale, ScaleSpeed, InstantScale)
};

/// Completes once more than WaitTime seconds have passed.
class WaitCinematic : public Cinematic {
public:
    float WaitTime = 0;

    [[nodiscard]] bool RequireEntityData() const override { return false; }
    void UpdateStep() override;

    VARNEL_CLASS(WaitCinematic, Cinematic, WaitTime)
};

/// Holds the chain until every cinematic started before it has finished. Never started itself.
class WaitForAllCinematicsFinished : public Cinematic {
public:
    [[nodiscard]] bool RequireEntityData() const override { return false; }

    VARNEL_CLASS(WaitForAllCinematicsFinished, Cinematic)
};

} // namespace varnel
