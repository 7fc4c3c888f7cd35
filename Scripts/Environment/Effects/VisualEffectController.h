#pragma once

#include "Engine/Particles/VisualEffect.h"

namespace varnel {

/// Plays a visual effect on a character, and puts its object away once the effect has died down.
class VisualEffectController : public Component {
public:
    /// Activates the object and plays from the start, also while playing or dying down.
    void Play(Handle<SceneObject> target);
    /// The object deactivates itself when the last particle is gone.
    void StopAndDisable();

    /// Both ignore a property that the effect does not expose.
    void SetVector3Property(std::string_view propertyName, Vec3 value);
    void SetVector3Property(int propertyId, Vec3 value);

protected:
    void Start() override;

private:
    Handle<VisualEffect> Effect();
    void SwapMaterial();
    void RestoreMaterial();
    Routine DisableWhenNoParticles();

    /// The object's own when absent.
    Handle<VisualEffect> visualEffect;
    bool _parentToTarget = false;
    /// Whether the target wears `_material` while the effect plays.
    bool _changeMaterial = false;
    Handle<Material> _material;

    RoutineHandle disableRoutine;
    bool isWaitingToDisable = false;
    Handle<SceneObject> m_target;
    Handle<SkinnedMeshRenderer> m_skinnedMeshRenderer;
    Handle<Material> m_originalMaterial;

    VARNEL_CLASS(VisualEffectController, Component, visualEffect, _parentToTarget, _changeMaterial, _material,
                 StopAndDisable)
};

} // namespace varnel
