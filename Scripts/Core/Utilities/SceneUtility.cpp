/*
 * Measures models and box colliders, tests agents and points against a destination or a camera's
 * view, and manages named child objects. Model bounds are gathered from renderers in world space
 * and then made relative to the object's position. Visibility of an object comes down to a
 * viewport test of its position, so its size plays no part. The parent helpers search among the
 * direct children of the given object.
 */
#include "Scripts/Core/Utilities/SceneUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

namespace varnel::Utility {
namespace {

/// The signs of a box's corners: the -z face, then the +z face, each from (-x, -y) round to (-x, +y).
constexpr std::array<Vec3, 8> kCornerSigns{
    {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};

std::vector<Vec3> CornersOf(const BoxCollider& col, std::span<const Vec3> signs) {
    std::vector<Vec3> corners;
    corners.reserve(signs.size());
    // The offset is built in the collider's local space and then transformed, so the corners
    // follow the owner. With size (2, 4, 6), a centre of zero and signs (1, -1, 1), the local
    // corner is (1, -2, 3).
    for (const Vec3 sign : signs)
        corners.push_back(col.Owner().TransformPoint(col.center + sign * col.size * 0.5f));
    return corners;
}

Handle<SceneObject> DirectChild(const SceneObject& parent, std::string_view name) {
    // Deeper descendants are not searched, and the first of several children with the same name
    // wins.
    for (const auto& child : parent.Children())
        if (child->Name() == name)
            return *child;
    return nullptr;
}

bool IsInViewport(float coordinate) {
    return coordinate >= 0 && coordinate <= 1;
}

} // namespace

Bounds CalculateBounds(const SceneObject& transform, bool log) {
    const Vec3 origin = transform.Position();
    // Starting from a point at the origin means the box always contains the object's position, and
    // a model without enabled renderers yields a box of no size.
    Bounds bounds{origin, kZero};
    for (const Handle<Renderer>& renderer : transform.GetComponentsInChildren<Renderer>())
        if (renderer->IsEnabled())
            bounds.Encapsulate(renderer->WorldBounds());
    bounds.center -= origin;
    if (log)
        Log::Info("The local bounds of this model is Center: {}, Extents: {}", bounds.center, bounds.Extents());
    return bounds;
}

Bounds CalculateLocalBounds(SceneObject& transform, bool log) {
    const Quat rotation = transform.Rotation();
    // World bounds are aligned to the world's axes, so a turned model would measure too large. The
    // object is turned upright for the measurement and must get its rotation back afterwards.
    transform.SetRotation(kIdentity);
    const Bounds bounds = CalculateBounds(transform, log);
    transform.SetRotation(rotation);
    return bounds;
}

std::vector<Vec3> GetBoxColliderCorners(const BoxCollider& col) {
    return CornersOf(col, kCornerSigns);
}

std::vector<Vec3> GetBoxColliderTopCorners(const BoxCollider& col) {
    return CornersOf(col, std::span(kCornerSigns).last(4));
}

bool ReachedDestination(const NavigationAgent& agent) {
    // A pending path never counts as arrival, whatever the distance. An agent that still has a
    // path must also stand exactly still, so one braking inside the stopping distance has not
    // arrived.
    return !agent.IsPathPending() && agent.RemainingDistance() <= agent.stoppingDistance &&
           (!agent.HasPath() || agent.Velocity() == kZero);
}

bool IsInView(const SceneObject& targetTransform, Handle<Camera> camera) {
    if (!camera)
        camera = Camera::Main();
    if (!camera) {
        Log::Warning("No camera specified, and no main camera found.");
        return false;
    }
    return IsPointVisible(camera, targetTransform.Position(), false);
}

bool IsPointVisible(Handle<Camera> cam, Vec3 worldPos, bool ignoreY) {
    if (!cam) {
        Log::Warning("Camera is null");
        return false;
    }
    const Vec3 viewport = cam->WorldToViewportPoint(worldPos);
    // The depth test is needed because a point behind the camera can also project into 0..1.
    // `ignoreY` drops the viewport's vertical limit, not the world height.
    return viewport.z > 0 && IsInViewport(viewport.x) && (ignoreY || IsInViewport(viewport.y));
}

bool IsMovingForward(const SceneObject& currentTransform, Vec3 targetPoint, bool xzOnly) {
    Vec3 toTarget = targetPoint - currentTransform.Position();
    Vec3 forward = currentTransform.Forward();
    if (xzOnly) {
        toTarget.y = 0;
        forward.y = 0;
    }
    // Just the sign matters: a target less than 90 degrees off the forward axis passes, and one
    // exactly to the side does not.
    return Dot(forward, Normalized(toTarget)) > 0;
}

SceneObject& GenerateParent(SceneObject& transform, std::string_view parentName, bool findParentDontDestroy) {
    if (const Handle<SceneObject> existing = DirectChild(transform, parentName)) {
        if (findParentDontDestroy)
            return *existing;
        // Removed before the new child is created, so that two children never share the name
        // through this call.
        existing->DestroyNow();
    }
    return transform.CreateChild(std::string(parentName));
}

Handle<SceneObject> FindParent(const SceneObject& transform, std::string_view parentName) {
    const Handle<SceneObject> child = DirectChild(transform, parentName);
    // The null handle is still returned after the error, so callers must check it.
    if (!child)
        Log::Error("No parent found with name {} in transform {}", parentName, transform.Name());
    return child;
}

} // namespace varnel::Utility
