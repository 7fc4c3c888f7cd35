/*
 * Lists the renderers that a probe can reach, by layer and distance, and numbers each capture.
 */
#include "Engine/Render/Lighting/ReflectionProbe.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

VARNEL_REGISTER(ReflectionProbe)

int ReflectionProbe::RenderProbe() {
    _captured.clear();
    const Vec3 origin = Owner().Position();
    for (const Renderer* renderer : Running<Renderer>::All()) {
        const SceneObject& object = renderer->Owner();
        // Measures to the nearest point of the bounds, so a large object counts even when its
        // centre is out of range.
        if (cullingMask.Contains(object.GetLayer()) &&
            Distance(renderer->WorldBounds().ClosestPoint(origin), origin) <= farClipPlane)
            _captured.push_back(renderer->Id());
    }
    return ++_renders;
}

} // namespace varnel
