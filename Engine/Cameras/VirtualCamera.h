#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// A shot that the CameraBrain may show. Of the running ones it takes the highest priority, and among equals the one
/// enabled last. This one looks from its object's place, or from a SplineDolly's on the same object.
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 50;
    /// Real seconds for blends to and from this camera, in place of the brain's. 0 cuts.
    std::optional<float> blendSeconds;
    /// Absent leaves the rotation alone. An object with a TargetGroup stands for the group's centre.
    Handle<SceneObject> lookAt;
    /// In world space.
    Vec3 lookAtOffset = kZero;

    /// Places the object for this frame. The brain calls it for the cameras it shows.
    virtual void Compose();
    /// Makes the next Compose start afresh, without damping from an earlier place.
    virtual void ForgetMotion() {}
    /// The point this camera keeps in view, if it has one.
    [[nodiscard]] virtual std::optional<Vec3> Focus() const { return AimPoint(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] std::optional<Vec3> AimPoint() const;

    VARNEL_CLASS(VirtualCamera, Component, priority, fieldOfView, blendSeconds, lookAt, lookAtOffset)
};

/// The running virtual cameras, in the order they were enabled.
struct RunningVirtualCameras {
    std::vector<Handle<VirtualCamera>> cameras;
};

/// Several objects that a camera looks at as one.
class TargetGroup : public Component {
public:
    struct Member {
        Handle<SceneObject> target;
        float weight = 1;
        float radius = 0;

        VARNEL_RECORD(Member, target, weight, radius)
    };

    std::vector<Member> members;

    /// The weighted mean of the members that exist; without any, the object's own position.
    [[nodiscard]] Vec3 Center() const;

    VARNEL_CLASS(TargetGroup, Component, members)
};

} // namespace varnel
