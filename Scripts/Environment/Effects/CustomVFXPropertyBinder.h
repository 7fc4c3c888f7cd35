#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Particles/VisualEffect.h"

namespace varnel {

/// Writes a target's pose, relative to a visual effect, into the effect's exposed vectors every frame.
class CustomVFXPropertyBinder : public Component {
public:
    /// With `_useBone`, a target that has an animator is followed by that bone.
    void SetTargetTransform(Handle<SceneObject> newTarget);
    [[nodiscard]] Handle<SceneObject> GetTargetTransform() const { return m_targetTransform; }

private:
    void LateUpdate() override;
    void Write(std::string_view suffix, Vec3 value);

    /// y is upwards and z along the target's forward; x has no effect.
    Vec3 _offset = kZero;
    Handle<VisualEffect> _vfx;
    /// "_position", "_angles" and "_scale" are appended to it.
    std::string exposedPropertyName = "Target";
    bool _useBone = false;
    HumanBone _bone = HumanBone::Hips;
    Handle<SceneObject> m_targetTransform;

    std::string _nameBuffer;

    VARNEL_CLASS(CustomVFXPropertyBinder, Component, _offset, _vfx, exposedPropertyName, _useBone, _bone,
                 m_targetTransform)
};

} // namespace varnel
