#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Moves the player's body around the swing's anchor, once per physics step: the velocity stays at right angles to
/// the rope, turns slowly towards the stick, starts from the search's initial speed, gains with gravity on the way
/// down and is capped by the search's maximum. After `_interpolationDuration` the rope length is frozen, and every
/// frame after animation the player is put back at that distance. Past 89 degrees from straight down it asks the
/// swing states to release through `_releaseSwing`. Metres, seconds, degrees.
class CustomPendulum : public SingletonAsset<CustomPendulum> {
public:
    /// The step on the shared body, transform and anchor. Does nothing, with an error, without them.
    void Swing();
    void Swing(Rigidbody& rb, SceneObject& transform, Vec3 point);
    void SetInitialRadius();
    [[nodiscard]] static float SetInitialRadius(Vec3 player, Vec3 anchor) { return Distance(player, anchor); }
    /// Within 5 degrees of the anchor's height or above it; false when the player is at the anchor.
    [[nodiscard]] bool AbovePendulumPoint() const;
    /// The rope constraint, for the swing state to call after animation every frame: the body goes back to the rope
    /// length from the anchor, stopping short of a building in the way.
    void LateUpdate();
    void ResetVariables();
    /// The horizontal input lifted into the plane at right angles to the rope.
    [[nodiscard]] Vec3 GetPerpendicularForce(Vec3 input) const;
    void RotateWithPendulum(Rigidbody& rb);
    [[nodiscard]] static float CalculateAccelerationFromGravity(float gravity, float angle);

    [[nodiscard]] Vec3 SwingPoint() const { return _targetPoint ? _targetPoint->Value() : Vec3(); }
    /// The angle between straight down and the line from the anchor to the player: 0 hanging below it, 90 level.
    [[nodiscard]] float RopeAngle() const;
    [[nodiscard]] std::optional<float> FixedDistance() const { return mFixedDist; }
    [[nodiscard]] float InitialRadius() const { return mInitialRadius; }

protected:
    void Deinitialize() override { ResetVariables(); }

private:
    [[nodiscard]] Vec3 PlayerPosition() const;
    [[nodiscard]] Vec3 ChooseDirection(Vec3 horizontalVelocity, const SceneObject& transform);

    /// The largest turn of the horizontal velocity towards the input per step.
    float _swingRotationSpeed = 1;
    float _interpolationDuration = 1;
    bool _instantFixedDist = false;
    Handle<Vector3Variable> _targetPoint;
    Handle<Vector3Variable> _directionalInput;
    Handle<RigidbodyVariable> _playerRb;
    Handle<TransformVariable> _playerTransform;
    Handle<BoolVariable> _directionalInputDetected;
    Handle<BoolVariable> _releaseSwing;
    /// Tilts the frame the body leans in, as pitch, yaw and roll.
    Vec3 _rotationOffset;
    /// How fast the body turns towards its swing orientation, per second.
    float _rotationSpeed = 0;
    float _gravity = 9.81f;
    /// Kept with the settings; the anchor search caps the swing's speed.
    float _xzMaxSpeed = 40;

    float mSwingElapedTime = 0;
    std::optional<float> mFixedDist;
    float mInitialRadius = 0;
    Vec3 targetInputDir;

    VARNEL_CLASS(CustomPendulum, CustomAsset, _swingRotationSpeed, _interpolationDuration, _instantFixedDist,
                 _targetPoint, _directionalInput, _playerRb, _playerTransform, _directionalInputDetected, _releaseSwing,
                 _rotationOffset, _rotationSpeed, _gravity, _xzMaxSpeed)
};

} // namespace varnel
