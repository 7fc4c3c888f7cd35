#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Running.h"

namespace varnel {

/// A perspective view along its object's forward direction that fills the screen.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are the same in pixels. The z of both
/// is the distance in front of the camera, and negative behind it, where x and y come out mirrored.
class Camera : public Running<Camera> {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000;
    LayerMask cullingMask = LayerMask::All();
    /// Of the running cameras, the one with the greatest depth is drawn.
    float depth = 0;

    /// The running camera tagged "MainCamera", or else any running one. Absent when there is none.
    [[nodiscard]] static Handle<Camera> Main();
    /// The one that is drawn: the main camera, unless another has a greater depth.
    [[nodiscard]] static Handle<Camera> Frontmost();

    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 point) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 point) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// From the near plane.
    [[nodiscard]] Ray ViewportPointToRay(Vec2 point) const;

    /// Half the width and height of what is seen one metre ahead.
    [[nodiscard]] Vec2 HalfExtents() const;
    /// From the world to GL's clip space.
    [[nodiscard]] Mat4 ViewProjection() const;

    VARNEL_CLASS(Camera, Component, fieldOfView, nearClipPlane, farClipPlane, cullingMask, depth)
};

/// The volume that a view-projection matrix sees. Near a corner it may report a miss as a hit, never the reverse.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    [[nodiscard]] bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

} // namespace varnel
