/*
 * Follows a target and reports its pose to a visual effect. SetTargetTransform picks the object or
 * one of its bones, and LateUpdate then writes position, angles and scale through Write.
 */
#include "Scripts/Environment/Effects/CustomVFXPropertyBinder.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(CustomVFXPropertyBinder)

void CustomVFXPropertyBinder::SetTargetTransform(Handle<SceneObject> newTarget) {
    m_targetTransform = newTarget;
    if (!newTarget)
        return;
    Log::Info("Target transform is {}", newTarget->Name());
    // The mesh is taken from the object passed in, not from the bone that may replace it as target
    // below.
    if (_vfx && _vfx->HasSkinnedMesh(VisualEffect::kSkinnedMesh))
        _vfx->SetSkinnedMesh(newTarget->GetComponentInChildren<SkinnedMeshRenderer>());

    const Handle<Animator> animator = _useBone ? newTarget->GetComponent<Animator>() : nullptr;
    // A missing animator or bone leaves the object itself as the target.
    if (const Handle<SceneObject> bone = animator ? animator->GetBone(_bone) : nullptr) {
        m_targetTransform = bone;
        Log::Info("Target transform is bone {} of {}", _bone, bone->Name());
    }
}

void CustomVFXPropertyBinder::LateUpdate() {
    if (!_vfx || !m_targetTransform)
        return;
    const Transform pose = _vfx->Owner().WorldTransform().Localize(m_targetTransform->WorldTransform());
    Write("_position", pose.position + kUp * _offset.y + m_targetTransform->Forward() * _offset.z);
    Write("_angles", EulerAngles(pose.rotation));
    Write("_scale", pose.scale);
}

void CustomVFXPropertyBinder::Write(std::string_view suffix, Vec3 value) {
    // Builds names such as "Target_position" in a kept string, whose capacity is reused from frame
    // to frame.
    _vfx->SetVector3(_nameBuffer.assign(exposedPropertyName).append(suffix), value);
}

} // namespace varnel
