/*
 * Runs an effect through a cycle. Play can attach it to the target and swap the target's material,
 * then starts it; StopAndDisable gives the material back, stops the effect and starts a routine
 * that waits out the remaining particles before switching the object off. A Play during that wait
 * cancels it. Effect fills `visualEffect` on demand, so methods call it before using the field.
 */
#include "Scripts/Environment/Effects/VisualEffectController.h"

#include "Engine/Core/Log.h"
#include "Scripts/Environment/Effects/CustomVFXPropertyBinder.h"

namespace varnel {

VARNEL_REGISTER(VisualEffectController)

void VisualEffectController::Play(Handle<SceneObject> target) {
    m_target = target;
    if (_changeMaterial)
        SwapMaterial();
    if (_parentToTarget && target) {
        Owner().SetParent(target, false);
        Owner().SetLocalTransform({.scale = Owner().LocalScale()});
    }
    // A wait left running would switch the object off in the middle of the new play, so it is
    // ended here and the object goes off and on again.
    if (disableRoutine.IsRunning()) {
        disableRoutine.Stop();
        isWaitingToDisable = false;
        Owner().SetActive(false);
    }
    Owner().SetActive(true);
    if (Effect())
        visualEffect->Play();
    if (const Handle<CustomVFXPropertyBinder> binder = GetComponent<CustomVFXPropertyBinder>())
        binder->SetTargetTransform(target);
}

void VisualEffectController::StopAndDisable() {
    Log::Info("StopAndDisable {}", Name());
    if (!Effect())
        return;
    disableRoutine.Stop();
    RestoreMaterial();
    visualEffect->Stop();
    disableRoutine = StartRoutine(DisableWhenNoParticles());
}

void VisualEffectController::SetVector3Property(std::string_view propertyName, Vec3 value) {
    if (!Effect())
        return Log::Warning("VisualEffect is null on {}. Cannot set Vector3 property '{}'.", Name(), propertyName);
    visualEffect->SetVector3(propertyName, value);
}

void VisualEffectController::SetVector3Property(int propertyId, Vec3 value) {
    if (!Effect())
        return Log::Warning("VisualEffect is null on {}. Cannot set Vector3 property with ID '{}'.", Name(),
                            propertyId);
    visualEffect->SetVector3(propertyId, value);
}

void VisualEffectController::Start() {
    Effect();
}

// Looked up on demand, because a skill plays its effect in the very frame that creates it.
Handle<VisualEffect> VisualEffectController::Effect() {
    if (!visualEffect)
        visualEffect = GetComponent<VisualEffect>();
    return visualEffect;
}

void VisualEffectController::SwapMaterial() {
    // Without this, a second Play on the same target would save `_material` as the original, and
    // the real one would be lost.
    RestoreMaterial();
    m_skinnedMeshRenderer = m_target ? m_target->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
    if (m_skinnedMeshRenderer)
        m_originalMaterial = std::exchange(m_skinnedMeshRenderer->material, _material);
}

void VisualEffectController::RestoreMaterial() {
    // Clearing the renderer makes a second call do nothing.
    if (const Handle<SkinnedMeshRenderer> renderer = std::exchange(m_skinnedMeshRenderer, nullptr))
        renderer->material = m_originalMaterial;
}

Routine VisualEffectController::DisableWhenNoParticles() {
    isWaitingToDisable = true;
    // Without particles the loop is skipped and the object goes off at once.
    while (visualEffect && visualEffect->ParticleCount() > 0)
        co_await NextFrame();
    if (std::exchange(isWaitingToDisable, false))
        Owner().SetActive(false);
}

} // namespace varnel
