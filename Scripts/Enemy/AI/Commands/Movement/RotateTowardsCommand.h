#pragma once

#include "Engine/Math/Vector.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

namespace varnel {

/// Turns the enemy to face a direction by at most `rotationSpeed` degrees a second of game time, and ends once it is
/// within `angleTolerance` degrees. A zero direction turns it to the identity.
class RotateTowardsCommand : public CommandBase {
public:
    /// How an enemy turns unless told otherwise: degrees a second, and degrees short of the direction.
    static constexpr float kDefaultSpeed = 300;
    static constexpr float kDefaultTolerance = 5;

    RotateTowardsCommand(Vec3 direction, float speed, float tolerance);

    Vec3 targetDirection;
    float rotationSpeed;
    float angleTolerance;

protected:
    bool InitializeCommand(AIController&) override { return true; }
    bool ExecuteCommand(AIController& controller) override;

    VARNEL_CLASS(RotateTowardsCommand, CommandBase)
};

} // namespace varnel
