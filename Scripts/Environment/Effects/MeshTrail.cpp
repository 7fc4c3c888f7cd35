/*
 * Bakes the skinned meshes at intervals into objects of their own. Play starts the timed loop,
 * which calls TakeSnapshot for each mesh still there; each snapshot runs its own Fade, so ending
 * the loop leaves the fades running.
 */
#include "Scripts/Environment/Effects/MeshTrail.h"

#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

/// Keeps rounding from adding a step when the active time is a whole number of them.
constexpr float kTimeTolerance = 0.0001f;

} // namespace

VARNEL_REGISTER(MeshTrail)

void MeshTrail::Play() {
    if (!mActivateTrailRoutine.IsRunning())
        mActivateTrailRoutine = StartRoutine(ActivateTrail());
}

Handle<SceneObject> MeshTrail::Body() const {
    const Handle<SceneObject> target = _targetTransform ? _targetTransform->Value() : nullptr;
    return target ? target : Handle<SceneObject>(&Owner());
}

Routine MeshTrail::ActivateTrail() {
    // Looked up for the first trail and reused by later ones; the place, by contrast, is read anew
    // at every step.
    if (mSkinnedMeshRenderers.empty())
        mSkinnedMeshRenderers = Body()->GetComponentsInChildren<SkinnedMeshRenderer>();
    // With 2 seconds and a rate of 0.1 this takes 20 steps. A rate of zero or less takes off the
    // frame's time instead, so the loop still ends.
    for (float left = _activeTime; left > kTimeTolerance;
         left -= _meshRefreshRate > 0 ? _meshRefreshRate : Time::Delta()) {
        const Handle<SceneObject> place = Body();
        for (const Handle<SkinnedMeshRenderer>& body : mSkinnedMeshRenderers)
            if (body && place)
                TakeSnapshot(*body, *place);
        co_await Seconds(_meshRefreshRate);
    }
}

void MeshTrail::TakeSnapshot(const SkinnedMeshRenderer& body, const SceneObject& place) {
    SceneObject& snapshot = Scenes().Create("Afterimage");
    snapshot.SetPositionAndRotation(place.Position(), place.Rotation());
    auto& renderer = snapshot.AddComponent<MeshRenderer>();
    renderer.SetOwnMesh(body.BakeMesh());
    renderer.material = _mat;
    StartRoutine(Fade(renderer.OwnMaterial()));
    CallAfter(snapshot, _meshDestroyDelay, [&snapshot] { snapshot.Destroy(); });
}

Routine MeshTrail::Fade(Handle<Material> material) {
    // The handle is checked at each step, because the snapshot may be destroyed before its value
    // reaches zero.
    for (float value = material->GetFloat(_shaderVarRef); value > 0 && material;) {
        value -= _shaderVarRate;
        material->SetFloat(_shaderVarRef, value);
        co_await Seconds(_shaderVarRefreshRate);
    }
}

} // namespace varnel
