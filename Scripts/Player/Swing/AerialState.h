#pragma once

#include "Engine/Variables/Variable.h"
#include "Scripts/Combat/Skills/SkillData.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

class WallDetection;
class WallRun;
class WebSwingOptimalPointCalculator;

/// The player in the air, and the base of every airborne state. Each physics step: drag above a speed, the speed
/// limits, steering by the stick, tricks from the right stick, a push away from building edges, and, while the swing
/// button is held, the search for a swing anchor, whose success the graph reads to start a swing; then the grapple
/// targets in view and, when asked, a turn of the camera after the flight.
class AerialState : public StateBase {
public:
    /// Game time of the last entry.
    [[nodiscard]] float StartTime() const { return m_startTime; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;

    /// Whether drag slows a fast flight.
    [[nodiscard]] virtual bool AirResistance() const { return true; }
    /// Turns the velocity towards the stick, never more than a right angle from the present motion in one go, and
    /// the body to face the way it flies.
    virtual void HandleInput();
    /// Whether the right stick plays tricks in this state.
    [[nodiscard]] virtual bool CanFreeStyle() const { return true; }
    /// A trick in the stick's direction, at most one per cooldown; without the stick, the state's own animation.
    virtual void HandleSwingFreestyle();

    /// Camera-relative movement input.
    Param<Handle<Vector3Variable>> _input;
    Param<Handle<BoolVariable>> _inputDetected;
    /// Set by the swing-skill input; cleared on entering.
    Param<Handle<BoolVariable>> _swingSkillTriggered;
    /// Held swing button.
    Param<Handle<BoolVariable>> _swingInputDetected;
    /// The anchor search; unset, the game's own.
    Param<Handle<WebSwingOptimalPointCalculator>> _pointCalculator;
    /// Near a wall with the swing button held, the wall run may start instead of a swing.
    Param<Handle<WallDetection>> _wallDetection;
    Param<Handle<WallRun>> _wallRun;
    /// The skill in the swing-skill slot.
    Param<Handle<SkillDataVariable>> _activeSkill;
    /// Seconds after entering before drag applies.
    float _airResistenceDelay = 0;
    /// Turns the camera during the flight: towards the velocity when following it, else towards the facing.
    bool _reorientCamera = false;
    bool _cameraFollowVelocity = false;
    float m_startTime = 0;
    /// Game time of the last trick; the cooldown holds only once a trick has played.
    float m_lastFreestyleTime = 0;
    bool m_hasPlayedTrick = false;
    /// The trick playing, which neither a held nor a released stick cuts short before it counts.
    Handle<AnimationState> m_trick;

private:
    void ApplyDrag();
    void PushOffEdges();
    void ReorientCamera() const;
    /// Asks the graph for the skill state when the skill in the slot can run here. False without a skill.
    bool TriggerSwingSkill();
    void SetRightStickEnabled(bool enabled) const;
    [[nodiscard]] static Vec3 CameraForward();

    VARNEL_CLASS(AerialState, StateBase, _swingSkillTriggered, _swingInputDetected, _pointCalculator, _input,
                 _inputDetected, _wallDetection, _wallRun, _activeSkill, _airResistenceDelay, _reorientCamera,
                 _cameraFollowVelocity)
};

} // namespace varnel
