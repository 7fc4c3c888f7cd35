#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Particles/ParticleSystem.h"

namespace varnel {

/// Plays a particle system, optionally from a bone of the character that causes it.
class ParticleSystemController : public Component {
public:
    /// The target's position is not used.
    void Play(Handle<SceneObject> source, Vec3 target);
    void Stop();

private:
    bool _useBone = false;
    HumanBone _bone = HumanBone::Hips;
    Vec3 _boneLocalPosition = kZero;
    /// Degrees.
    Vec3 _boneLocalRotation = kZero;
    Handle<ParticleSystem> _particleSystem;

    VARNEL_CLASS(ParticleSystemController, Component, _useBone, _bone, _boneLocalPosition, _boneLocalRotation,
                 _particleSystem, Stop)
};

} // namespace varnel
