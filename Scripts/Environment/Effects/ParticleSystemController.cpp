/*
 * Starts the system and then, if a bone is wanted and the source has an animator that yields it,
 * moves the system's object onto that bone.
 */
#include "Scripts/Environment/Effects/ParticleSystemController.h"

#include "Engine/Animation/Animator.h"

namespace varnel {

VARNEL_REGISTER(ParticleSystemController)

void ParticleSystemController::Play(Handle<SceneObject> source, Vec3) {
    if (!_particleSystem)
        return;
    _particleSystem->Play();
    const Handle<Animator> animator = _useBone && source ? source->GetComponent<Animator>() : nullptr;
    if (const Handle<SceneObject> bone = animator ? animator->GetBone(_bone) : nullptr) {
        SceneObject& object = _particleSystem->Owner();
        object.SetParent(bone, false);
        // Position and rotation come from the settings; the object keeps its own scale.
        object.SetLocalTransform({_boneLocalPosition, Euler(_boneLocalRotation), object.LocalScale()});
    }
}

void ParticleSystemController::Stop() {
    if (_particleSystem)
        _particleSystem->Stop();
}

} // namespace varnel
