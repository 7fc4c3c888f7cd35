#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class AnimationState;
class Rigidbody;

/// Decides whether a wall run may start and, while it lasts, turns the stick into a running direction on the wall:
/// along the wall runs along it, into the wall runs up, away from it runs down. The running frame is the scene
/// transform `_wallRunOrientationTransform`, whose forward axis is the way to run and whose up axis leaves the wall.
class WallRun : public CustomAsset {
public:
    /// Raises `_startWallRun` when the stick or the flight points into the wall (within 80 degrees of straight in),
    /// or the player is slower than 10 m/s; lowers it otherwise.
    void CheckViableToWallRun();
    /// Sets the running frame from the wall normal, the camera and the stick.
    void OrientateWallRunInput();
    /// Writes the two mixer parameters: sideways and upward share of the run, scaled by the stick.
    void SetAnimations(AnimationState& mixer);

    [[nodiscard]] Handle<TransformVariable> WallRunOrientationTransform() const { return _wallRunOrientationTransform; }
    [[nodiscard]] float DirectionInputMag() const;
    [[nodiscard]] Vec2 WallRunInput() const { return _wallRunInput; }
    void SetWallRunInput(Vec2 input) { _wallRunInput = input; }
    /// Degrees about world up from the wall's forward to the stick, positive clockwise seen from above.
    [[nodiscard]] float InputAngle() const { return mAngle; }
    /// The wall's horizontal tangent, the way the camera looks along it.
    [[nodiscard]] Vec3 WallForward() const { return mWallFwd; }

private:
    /// The body held by `_playerRb`, else the player's own.
    [[nodiscard]] Handle<Rigidbody> Body() const;
    [[nodiscard]] Vec3 WallNormal() const;
    [[nodiscard]] Vec3 Input() const;

    Handle<TransformVariable> _wallRunOrientationTransform;
    Handle<TransformVariable> _playerTransform;
    Handle<RigidbodyVariable> _playerRb;
    Handle<Vector3Variable> _wallNormal;
    Handle<Vector3Variable> _directionInput;
    Handle<FloatVariable> _directionInputMag;
    Handle<BoolVariable> _startWallRun;

    float mAngle = 0;
    Vec3 mWallFwd = kZero;
    Vec2 _wallRunInput{0, 0};

    VARNEL_CLASS(WallRun, CustomAsset, _wallRunOrientationTransform, _playerTransform, _playerRb, _wallNormal,
                 _directionInput, _directionInputMag, _startWallRun)
};

} // namespace varnel
