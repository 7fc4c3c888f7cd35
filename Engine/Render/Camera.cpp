/*
 * Chooses the camera to draw with and converts points between world, viewport and screen space.
 * The conversions and the projection matrix share HalfExtents, which joins the clamped field of
 * view to the screen's aspect, so picked points match what is drawn. Frustum takes the matrix from
 * ViewProjection and tests bounds against its six planes.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Loop/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace varnel {

VARNEL_REGISTER(Camera)

Handle<Camera> Camera::Main() {
    for (Camera* camera : All())
        if (camera->Owner().Tag() == kMainTag)
            return camera;
    return All().empty() ? nullptr : All().front();
}

Handle<Camera> Camera::Frontmost() {
    // Main is null only when no camera is running, and then the loop that dereferences it has
    // nothing to visit. On equal depths the main camera wins.
    Handle<Camera> frontmost = Main();
    for (Camera* camera : All())
        if (camera->depth > frontmost->depth)
            frontmost = camera;
    return frontmost;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const float ahead = Sign(local.z) * std::max(std::abs(local.z), kMinDirectionLength);
    return {Vec2(local) / (HalfExtents() * ahead) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen().Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * (Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtents(), 1) * point.z);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    return {ViewportToWorldPoint({point, nearClipPlane}),
            Normalized(ViewportToWorldPoint({point, 1}) - Owner().Position())};
}

Vec2 Camera::HalfExtents() const {
    constexpr float kNarrowest = 1;
    constexpr float kWidest = 179;
    return Vec2(Screen().Aspect(), 1) * std::tan(Radians(Clamp(fieldOfView, kNarrowest, kWidest)) / 2);
}

Mat4 Camera::ViewProjection() const {
    const Mat4 view = glm::inverse(Transform{Owner().Position(), Owner().Rotation()}.Matrix());
    // Taking the angle back from HalfExtents carries its clamp along: a fieldOfView of 200 is
    // drawn as 179.
    return glm::perspectiveLH_NO(2 * std::atan(HalfExtents().y), Screen().Aspect(), nearClipPlane, farClipPlane) * view;
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        const auto plane = 2 * static_cast<std::size_t>(axis);
        _planes[plane] = rows[3] + rows[axis];
        _planes[plane + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    // Tests the corner of the box that lies farthest along each plane's inward normal; if even
    // that is behind the plane, the whole box is outside.
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        return Dot(Vec3(plane), bounds.center) + plane.w + Dot(glm::abs(Vec3(plane)), bounds.Extents()) >= 0;
    });
}

} // namespace varnel
