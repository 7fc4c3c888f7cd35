#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

class SceneObject;

/// The geometry of a pendulum swing. The player stands at the origin, the anchor lies a horizontal distance d ahead
/// and h above, and the rope angle is measured from the vertical, in degrees: h = d / tan(angle), and the bottom of
/// the swing clears the ground by p2g - d * tan(angle / 2), p2g being the player's height above the ground.
struct PendulumPointCalculator {
    /// Draws the computed point in the editor.
    bool _drawDebug = false;

    /// The height above the ground below `source`; a missing ground counts as ground at height 0.
    [[nodiscard]] static float CalculateP2G(Vec3 source);
    /// The largest rope angle whose swing bottom clears the ground; true when it lies strictly between 0.1 and 89.9.
    /// `maxAngle` is written in every case.
    static bool GetMaxAngle(float dist, float p2g, float& maxAngle);
    /// The anchor for a player at `transform`: `dist` ahead, at the height the rope angle gives, and at least the
    /// minimum swing height + 0.1 above the player (also for a rope angle of 0 or less, which has no such height).
    [[nodiscard]] Vec3 Calculate(const SceneObject& transform, float angle, float dist) const;
    /// The angle between the velocity and its horizontal part: 0 for level flight, 90 for a vertical fall, 0 for no
    /// velocity.
    [[nodiscard]] static float GetAngleFromVelocity(Vec3 velocity);
    /// The largest horizontal distance whose swing bottom clears the ground at that rope angle; infinity, with an
    /// error, for an angle of 0.
    [[nodiscard]] static float CalculateMaxDistance(float angle, float p2g);
    /// The velocity projected onto the tangent of the rope from `anchorPoint` that carries most of it: the sideways
    /// tangent or the one in the rope's vertical plane, compared by signed dot products.
    [[nodiscard]] static Vec3 GetPendulumVelocity(Vec3 initialVelocity, Vec3 objectPosition, Vec3 anchorPoint);
    /// The ground clearance (1 - sin angle) * d / cos angle of a rope at `angle` radians; not a number, with a
    /// warning, where the cosine is 0.
    [[nodiscard]] static float CalculateP2G(float angle, float d);
    /// The least dot product of the flight with the way to an anchor `distance` ahead that is still a fair anchor:
    /// 0.2 close by, rising to 0.8 from 25 m on.
    [[nodiscard]] static float GetMinAllowedDot(float distance);

    VARNEL_RECORD(PendulumPointCalculator, _drawDebug)
};

} // namespace varnel
