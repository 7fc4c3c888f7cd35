#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// Lays out a curved path for authoring traffic: from `pointA` bending towards `controlPoint` on to `pointB`, drawn
/// in the editor's view, and DG glides the object along it to try it out. Nothing in the game uses it.
class PointCurve : public Component {
public:
    /// The point at `t` from 0 (a) to 1 (b) of the quadratic curve that bends towards c.
    [[nodiscard]] static Vec3 GetQuadraticBezierPoint(Vec3 a, Vec3 c, Vec3 b, float t);
    /// Puts the object at `pointA` and glides it along the curve to `pointB` in `duration` seconds of game time,
    /// easing in and out and facing a little ahead. Without all three points it does nothing.
    void DG();

private:
    void OnDrawGizmos() override;

    Handle<SceneObject> pointA;
    Handle<SceneObject> pointB;
    Handle<SceneObject> controlPoint;
    /// Seconds.
    float duration = 2;
    Handle<LineRenderer> lineRenderer;
    /// The straight pieces that the drawn curve is cut into.
    int resolution = 20;

    VARNEL_CLASS(PointCurve, Component, pointA, pointB, controlPoint, duration, lineRenderer, resolution, DG)
};

} // namespace varnel
