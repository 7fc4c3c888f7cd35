#pragma once

#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Frames a skill shot with a camera of its own: behind the player, looking at a group of the player and an enemy.
/// Scene wiring calls it; a missing variable or object skips the step that needs it.
struct SkillCameraHandler {
    /// x and z: metres behind the player along its facing, per axis; y: metres above it.
    Vec3 _offset = kZero;
    Handle<TransformVariable> _playerTransformVar;
    Handle<TransformVariable> _skillCameraTransformVar;
    /// The object with the camera's TargetGroup.
    Handle<TransformVariable> _targetGroupTransformVar;

    /// The group becomes the player (weight 0.25) and the enemy (weight 1), and the skill camera comes on.
    void PanCameraToEnemy(Handle<SceneObject> enemyTransform) const;
    /// Puts the skill camera behind and above the player.
    void PositionCamera(const SceneObject& playerTransform) const;

    VARNEL_RECORD(SkillCameraHandler, _offset, _playerTransformVar, _skillCameraTransformVar, _targetGroupTransformVar)
};

} // namespace varnel
