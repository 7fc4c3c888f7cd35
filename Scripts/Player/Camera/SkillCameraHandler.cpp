/*
 * Resolves scene objects through shared variables at each call, then fills the target group or
 * places the skill camera, so an object swapped in a variable is picked up by the next call.
 */
#include "Scripts/Player/Camera/SkillCameraHandler.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Log.h"

namespace varnel {
namespace {

constexpr float kPlayerWeight = 0.25f;
constexpr float kEnemyWeight = 1;

Handle<SceneObject> ObjectOf(const Handle<TransformVariable>& variable) {
    return variable ? variable->Value() : nullptr;
}

} // namespace

void SkillCameraHandler::PanCameraToEnemy(Handle<SceneObject> enemyTransform) const {
    const Handle<SceneObject> groupObject = ObjectOf(_targetGroupTransformVar);
    if (const Handle<TargetGroup> group = groupObject ? groupObject->GetComponent<TargetGroup>() : nullptr) {
        // Assigning the whole list replaces the former members, so repeated calls do not pile up
        // enemies. With 0.25 against 1, the enemy has four times the player's weight.
        group->members = {{.target = ObjectOf(_playerTransformVar), .weight = kPlayerWeight},
                          {.target = enemyTransform, .weight = kEnemyWeight}};
    } else {
        Log::Warning("SkillCameraHandler: no target group to frame the enemy with");
    }
    if (const Handle<SceneObject> camera = ObjectOf(_skillCameraTransformVar))
        camera->SetActive(true);
}

void SkillCameraHandler::PositionCamera(const SceneObject& playerTransform) const {
    const Handle<SceneObject> camera = ObjectOf(_skillCameraTransformVar);
    if (!camera)
        return;
    const Vec3 forward = playerTransform.Forward();
    // With the player at the origin facing (0, 0, 1) and an offset of (2, 3, 4), the camera lands
    // at (0, 3, -4).
    camera->SetPosition(playerTransform.Position() - Vec3(forward.x * _offset.x, 0, forward.z * _offset.z) +
                        kUp * _offset.y);
}

} // namespace varnel
