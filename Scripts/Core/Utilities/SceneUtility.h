#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

class BoxCollider;
class Camera;
class NavigationAgent;

// The helpers of Utility that read the scene.
namespace Utility {

/// The box around the active renderers of the object and its descendants, in world axes and scale, with its centre
/// as an offset from the object's position. It always holds that position: without renderers it is a zero box at
/// offset zero. `log` writes the box to the log.
Bounds CalculateBounds(const SceneObject& transform, bool log = false);
/// The same, measured with the object turned to the identity for the call.
Bounds CalculateLocalBounds(SceneObject& transform, bool log = false);

/// The eight corners in world space: the -z face from (-x, -y) round to (-x, +y), then the +z face the same way.
std::vector<Vec3> GetBoxColliderCorners(const BoxCollider& col);
/// The four corners of the +z face, in the same order.
std::vector<Vec3> GetBoxColliderTopCorners(const BoxCollider& col);

/// Within its stopping distance, with no path computing, and either without a path or standing still.
bool ReachedDestination(const NavigationAgent& agent);

/// In front of the camera and inside its viewport. Without a camera, the main one; without that, a warning and false.
bool IsInView(const SceneObject& targetTransform, Handle<Camera> camera = nullptr);
/// In front of the camera and inside its viewport, where `ignoreY` lets the point be above or below it. Without a
/// camera, a warning and false.
bool IsPointVisible(Handle<Camera> cam, Vec3 worldPos, bool ignoreY);
/// Whether the point lies ahead of the object. `xzOnly` flattens both directions first.
bool IsMovingForward(const SceneObject& currentTransform, Vec3 targetPoint, bool xzOnly);

/// A fresh child of that name at the local origin. An existing child of the name is kept and returned when
/// `findParentDontDestroy`, and destroyed at once otherwise.
SceneObject& GenerateParent(SceneObject& transform, std::string_view parentName, bool findParentDontDestroy);
/// The direct child of that name; absent, with an error, when there is none.
Handle<SceneObject> FindParent(const SceneObject& transform, std::string_view parentName);

} // namespace Utility
} // namespace varnel
