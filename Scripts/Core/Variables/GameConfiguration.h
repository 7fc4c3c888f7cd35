/*
 * Gathers the tuning numbers, layer masks and experience amounts in one singleton asset. Most
 * settings are plain public fields, while the right-stick input and the ground mask are handles to
 * shared variables, so their current values live in other assets.
 */
#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Core/Variables/PlayerFeats.h"

namespace varnel {

/// The game's one tuning asset. Metres, seconds and degrees.
class GameConfiguration : public SingletonAsset<GameConfiguration> {
public:
    /// The lowest and the highest vertical velocity.
    Vec2 YTerminalVelocity;
    float XZTerminalVelocity = 0;
    float AerialLinearDragCoefficient = 0.287875f;
    float AerialMinimumSpeedToActivateAirResistance = 20;

    LayerMask DeadEnemyLayerMask;
    LayerMask BuildingLayerMask;
    LayerMask DamagableLayerMask;

    float hoveringSmoothRotatingSpeed = 0;
    float hoveringLerpingSpeed = 0;
    /// The least height above the ground at which a swing can start.
    float MinimumP2GToSwing = 5;
    float MinimumSwingHeight = 5;
    float swingReleaseAccelerationForce = 100;
    float swingReleaseAccelerationDuration = 2;
    float GroundedTakedownRadius = 1;

    float FreestyleAnimationCooldown = 0.5f;
    Handle<BoolVariable> RightStickInputDetected;
    Handle<Vector3Variable> RightStickInput;

    float EdgeDetectionRadius = 0.5f;
    float EdgePreventionForce = 5;
    // Keyed by action, so each action has at most one amount.
    OrderedMap<ExpGainAction, int> ExpGainAmounts;

    // Reads the shared variable on each call, so a change to it shows at once. The handle must be
    // set, because it is dereferenced without a check.
    [[nodiscard]] LayerMask GroundLayerMask() const { return _groundLayerMaskVariable->Value(); }

private:
    Handle<LayerMaskVariable> _groundLayerMaskVariable;

    // Lists the fields by name, the private handle included. A field that is added or renamed
    // above has to be changed here too.
    VARNEL_CLASS(GameConfiguration, CustomAsset, YTerminalVelocity, XZTerminalVelocity, AerialLinearDragCoefficient,
                 AerialMinimumSpeedToActivateAirResistance, _groundLayerMaskVariable, DeadEnemyLayerMask,
                 BuildingLayerMask, DamagableLayerMask, hoveringSmoothRotatingSpeed, hoveringLerpingSpeed,
                 MinimumP2GToSwing, MinimumSwingHeight, swingReleaseAccelerationForce, swingReleaseAccelerationDuration,
                 GroundedTakedownRadius, FreestyleAnimationCooldown, RightStickInputDetected, RightStickInput,
                 EdgeDetectionRadius, EdgePreventionForce, ExpGainAmounts)
};

} // namespace varnel
