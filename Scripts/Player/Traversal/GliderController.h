#pragma once

#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// The flight model of the glide: a push along the facing, part of gravity cancelled, a cap on the horizontal speed
/// and on the fall, and an opening boost up and forward. Held by value in the glide skill's data, which calls
/// SetGlidingForce as the glide starts and Glide on each of its updates.
///
/// Every push is scaled by the frame's game time, so the glide is the same at any frame rate and adds nothing in a
/// pause. The boost time is used up from this record and never restored: the authored boost happens once.
struct GliderController {
    /// x: the lowest share of `glidingForce`; y: the horizontal speed cap, metres per second.
    Vec2 glideSpeedRange{0.5f, 30};
    float glidingForce = 5;
    float glideAngle = 30;
    float divebombForce = 100;
    float divebombUpForceMultiplication = 2;
    float divebombFwdForce = 100;
    float maxDivebombYSpeed = -25;
    /// The fastest rise during the boost.
    float maxDiveUpYSpeed = 25;
    /// The fastest fall outside the boost (negative).
    float minYSpeed = -10;
    /// Metres per second gained per second along the facing.
    float velocityChangeForce = 10;
    Handle<RigidbodyVariable> _rbVariable;
    Handle<BoolVariable> _isGrounded;
    float currentGlidingForce = 0;
    /// Seconds of boost left.
    float divebombDuration = 0;

    /// From the horizontal speed as the glide starts.
    void SetGlidingForce();
    /// One update, over the frame's game time. The body is `_rbVariable`'s, else the transform's; without one it does
    /// nothing.
    void Glide(const SceneObject& transform);
    void OnStart(const SceneObject&) {}
    void OnDrawGizmos() {}

    [[nodiscard]] Handle<BoolVariable> isGrounded() const { return _isGrounded; }

    VARNEL_RECORD(GliderController, glideSpeedRange, glidingForce, glideAngle, divebombForce,
                  divebombUpForceMultiplication, divebombFwdForce, maxDivebombYSpeed, maxDiveUpYSpeed, minYSpeed,
                  velocityChangeForce, _rbVariable, _isGrounded, currentGlidingForce, divebombDuration)
};

} // namespace varnel
