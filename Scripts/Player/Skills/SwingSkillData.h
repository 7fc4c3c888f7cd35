#pragma once

#include "Engine/Math/Curve.h"
#include "Scripts/Combat/Skills/SkillData.h"

namespace varnel {

class Rigidbody;

/// A movement skill that the player can buy: for its duration it pushes the player along the facing it had at the
/// start with an acceleration curve, caps the speed, switches gravity and sets the camera's damping; stopping gives
/// gravity and damping back. The push is applied for each frame's game time, so it is the same at any frame rate and
/// nothing in a pause.
class SwingSkillData : public SkillData {
public:
    /// The price in stars, unless the remote skill table names another.
    float Cost = 0;

    [[nodiscard]] float AccelerationMultiplier() const { return _accelerationMultiplier; }
    /// Metres a second.
    [[nodiscard]] float MaxSpeed() const { return _maxSpeed; }

    void Play(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void Exit(SceneObject& source, Handle<SceneObject> targetToAttack) override;

protected:
    [[nodiscard]] virtual bool ChangeDampingOnPlay() const { return true; }
    [[nodiscard]] virtual bool AddForceOnUpdate() const { return true; }

    /// One frame of the curve's push along the starting facing, then the speed cap.
    void AddForce();
    /// The curve's push over `seconds` of game time, then the speed cap: a push given once is given over one
    /// physics step, whatever the frame rate.
    void AddForceOver(float seconds);
    void ClampVelocity() const;
    void ChangeDamping() const;

    Handle<Rigidbody> m_rb;
    /// Horizontal and of unit length, or zero.
    Vec3 m_direction = kZero;
    bool m_cachedInitialGravityUse = true;

private:
    float _angleOffset = 0;
    /// Metres a second squared for a curve value of 1.
    float _accelerationMultiplier = 1000;
    /// Metres a second.
    float _maxSpeed = 50;
    bool _useGravity = false;
    float _cameraDampingValue = 1;
    /// Eased, or moved at a steady rate.
    bool _isLerping = true;
    /// Negative: the camera rig's own transition speed.
    float _cameraDampingSpeed = -1;
    Curve _accelerationCurve = Curve::Linear(0, -1, 1, 1);
    /// The curve's time is the share of Duration gone, instead of seconds.
    bool _normalizeCurve = false;

    VARNEL_CLASS(SwingSkillData, SkillData, Cost, _angleOffset, _accelerationMultiplier, _maxSpeed, _useGravity,
                 _cameraDampingValue, _isLerping, _cameraDampingSpeed, _accelerationCurve, _normalizeCurve)
};

} // namespace varnel
