#pragma once

#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Afterimages: frozen, fading copies of the skinned meshes on and below the body in `_targetTransform`, left where
/// that body stands; without one, of its own object.
class MeshTrail : public Component {
public:
    /// Starts one trail of `_activeTime` seconds, unless one is running.
    void Play();
    /// The snapshots already made still fade and disappear.
    void Stop() { mActivateTrailRoutine.Stop(); }

private:
    [[nodiscard]] Handle<SceneObject> Body() const;
    Routine ActivateTrail();
    void TakeSnapshot(const SkinnedMeshRenderer& body, const SceneObject& place);
    Routine Fade(Handle<Material> material);

    float _activeTime = 2;
    /// Seconds between two snapshots.
    float _meshRefreshRate = 0.1f;
    float _meshDestroyDelay = 3;
    /// The body copied, and where the snapshots are placed.
    Handle<TransformVariable> _targetTransform;
    Handle<Material> _mat;
    /// The float of `_mat` that fades, by `_shaderVarRate` every `_shaderVarRefreshRate` seconds.
    std::string _shaderVarRef;
    float _shaderVarRate = 0.1f;
    float _shaderVarRefreshRate = 0.05f;

    std::vector<Handle<SkinnedMeshRenderer>> mSkinnedMeshRenderers;
    RoutineHandle mActivateTrailRoutine;

    VARNEL_CLASS(MeshTrail, Component, _activeTime, _meshRefreshRate, _meshDestroyDelay, _targetTransform, _mat,
                 _shaderVarRef, _shaderVarRate, _shaderVarRefreshRate, Play, Stop)
};

} // namespace varnel
