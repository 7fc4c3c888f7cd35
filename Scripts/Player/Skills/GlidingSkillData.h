#pragma once

#include "Scripts/Player/Skills/SwingableSkillData.h"
#include "Scripts/Player/Traversal/GliderController.h"

namespace varnel {

/// The glide: the glider opens, a lift holds the player up while `_heightIncreaseForceCurve` stays positive, a
/// speed-up phase of `initialAccelerationDuration` seconds follows the motion, the stick steers and the glider's
/// flight model carries the rest. The pose is a one-dimensional mixer steered by the stick's x. Like every swingable
/// skill it can be left for a wall run or a swing.
///
/// Pushes are scaled by each frame's game time. The lift and speed-up run once per use; the glider's opening boost
/// runs once per loaded record.
class GlidingSkillData : public SwingableSkillData {
public:
    void Play(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void Exit(SceneObject& source, Handle<SceneObject> targetToAttack) override;

    /// Shows or hides the objects of `_transformsToEnable`.
    void EnableTransformVariables(bool enabled) const;

    /// The flight model; absent when the skill has none.
    std::optional<GliderController> gliderController;

protected:
    [[nodiscard]] bool ChangeDampingOnPlay() const override { return false; }
    [[nodiscard]] bool AddForceOnUpdate() const override { return false; }

private:
    void Steer(Rigidbody& body) const;
    void Lift(Rigidbody& body);
    void SpeedUp(Rigidbody& body);

    Handle<Vector3Variable> _inputDirection;
    Handle<Vector3Variable> _inputDirectionRaw;
    Handle<BoolVariable> _inputDetected;
    Vec2 _linearMixerStateRange{-1, 1};
    /// Seconds.
    float initialAccelerationDuration = 1.25f;
    float cameraFollowSpeedDivider = 1.5f;
    /// Degrees a second.
    float _rotationSpeed = 0;
    /// Metres a second upward over seconds since the start; the lift ends where it first is 0 or below.
    Curve _heightIncreaseForceCurve = Curve::Linear(0, -1, 1, 1);
    float _heightIncreaseMultiplier = 1;
    std::vector<Handle<TransformVariable>> _transformsToEnable;

    float initialHeight = 0;
    bool increasingHeight = false;
    float speedUpTime = 0;
    Handle<SceneObject> playerTransform;
    float m_xzSqrMag = 0;
    Vec3 xzVelocity = kZero;
    Handle<AnimationState> m_linearMixerState;
    float initialXZSqrMag = 0;

    VARNEL_CLASS(GlidingSkillData, SwingableSkillData, _inputDirection, _inputDirectionRaw, _inputDetected,
                 _linearMixerStateRange, gliderController, initialAccelerationDuration, cameraFollowSpeedDivider,
                 _rotationSpeed, _heightIncreaseForceCurve, _heightIncreaseMultiplier, _transformsToEnable)
};

} // namespace varnel
