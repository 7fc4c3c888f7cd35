#pragma once

#include "Engine/Variables/Variable.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

/// The player in the air, and the base of every airborne state: drag above a speed, the speed limits, and steering
/// by the stick in each physics step.
class AerialState : public StateBase {
public:
    /// Game time of the last entry.
    [[nodiscard]] float StartTime() const { return m_startTime; }

protected:
    void OnEnter() override;
    void OnFixedUpdate() override;

    /// Whether drag slows a fast flight.
    [[nodiscard]] virtual bool AirResistance() const { return true; }
    /// Turns the velocity towards the stick, never more than a right angle from the present motion in one go, and
    /// the body to face the way it flies.
    virtual void HandleInput();

    /// Camera-relative movement input.
    Param<Handle<Vector3Variable>> _input;
    Param<Handle<BoolVariable>> _inputDetected;
    /// Seconds after entering before drag applies.
    float _airResistenceDelay = 0;
    float m_startTime = 0;

private:
    void ApplyDrag();

    VARNEL_CLASS(AerialState, StateBase, _input, _inputDetected, _airResistenceDelay)
};

} // namespace varnel
