#pragma once

#include "Engine/Cameras/VirtualCamera.h"

namespace varnel {

/// How an orbit camera's heading answers its target's movement: not at all, or as if towed behind it on a rod.
VARNEL_DEFINE_ENUM(BindingMode, WorldSpace, LazyFollow)

/// One of the two directions in which the player steers an orbit camera.
struct CameraAxis {
    float value = 0;
    /// This frame's push, such as a finger's movement. A push of 1 moves as far as `maxSpeed` goes in 1/60 s, whatever
    /// the frame rate.
    float inputValue = 0;
    float maxSpeed = 0;
    /// Seconds to take up a push, and to come to rest after it.
    float accelerationTime = 0.1f;
    float decelerationTime = 0.1f;

    /// How far the input moves the axis in a frame of that length.
    float Advance(float seconds);

    float speed = 0;

    VARNEL_RECORD(CameraAxis, value, maxSpeed, accelerationTime, decelerationTime)
};

/// A ring around the target.
struct Orbit {
    float height = 0;
    float radius = 0;
    /// Seconds to catch up with the target sideways, vertically and forwards. 0 is rigid.
    Vec3 damping = kZero;

    VARNEL_RECORD(Orbit, height, radius, damping)
};

/// Circles `follow` on a surface through three rings, looks at `lookAt` (or else at `follow`), and rather than let an
/// obstacle get in between it slides along the obstacle or comes closer, but never nearer than `nearestDistance`
/// while it can rise over the target instead. It runs on game time.
class OrbitCamera : public VirtualCamera {
public:
    static constexpr std::size_t kOrbitCount = 3;

    Handle<SceneObject> follow;
    /// Top, middle and bottom.
    std::vector<Orbit> orbits{{6, 3}, {2.5f, 5}, {0.5f, 3}};
    BindingMode bindingMode = BindingMode::LazyFollow;
    /// Its value is a request to turn right, in degrees per physics step, which the next frame takes and clears.
    /// Renewed every frame or every step, it turns the camera evenly at any frame rate.
    CameraAxis horizontalAxis{.maxSpeed = 300};
    /// Its value is 0 on the bottom ring, 0.5 on the middle one and 1 on the top one.
    CameraAxis verticalAxis{.value = 0.5f, .maxSpeed = 2};
    LayerMask obstacleLayers;
    /// Keep it below the target's own radius.
    float obstacleClearance = 0.25f;
    /// Metres from the aim point. Pressed nearer by an obstacle, the camera rises above the aim instead, so that it
    /// does not enter the target.
    float nearestDistance = 1;

    /// The yaw that the camera looks along. Until it is set or first composed, the target's.
    [[nodiscard]] float Heading() const { return _heading.value_or(follow ? EulerAngles(follow->Rotation()).y : 0); }
    void SetHeading(float degrees) { _heading = degrees; }

    void Compose() override;
    void ForgetMotion() override { _pivot.reset(); }
    /// `lookAt`'s point, or else `follow`'s with the offset.
    [[nodiscard]] std::optional<Vec3> Focus() const override;
    void OnLoaded(ContentReader& reader) override;

private:
    void Steer(float seconds);
    [[nodiscard]] Orbit CurrentOrbit() const;
    void Trail(const Orbit& orbit, float seconds);
    Vec3 AvoidObstacles(Vec3 aim, Vec3 wanted, float seconds);
    /// The way to look from where the camera was placed.
    [[nodiscard]] Vec3 Look(Vec3 aim, Vec3 placed, Vec3 wanted) const;
    /// Where the camera may stand on its way from the aim point, stood off, to where it wants to be.
    [[nodiscard]] Vec3 ClearPlace(Vec3 origin, Vec3 wanted, float nearest) const;
    /// The point, moved out to the clearance from the obstacles that are nearer.
    [[nodiscard]] Vec3 StandOff(Vec3 point) const;
    /// How far towards `to` the camera gets from `from`, sliding along at most `slides` obstacles on the way.
    [[nodiscard]] Vec3 Sweep(Vec3 from, Vec3 to, int slides) const;

    std::optional<float> _heading;
    /// The target's position after damping.
    std::optional<Vec3> _pivot;
    float _turnRate = 0;
    float _turnTimeLeft = 0;
    /// The share of the way from the aim point to the orbit that obstacles leave.
    float _reach = 1;

    VARNEL_CLASS(OrbitCamera, VirtualCamera, follow, orbits, bindingMode, horizontalAxis, verticalAxis, obstacleLayers,
                 obstacleClearance, nearestDistance)
};

} // namespace varnel
