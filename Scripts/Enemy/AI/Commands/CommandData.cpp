/*
 * Turns a move entry from content into a walk command whose destination is fixed once, from the
 * performer's pose at creation.
 */
#include "Scripts/Enemy/AI/Commands/CommandData.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"

namespace varnel {

VARNEL_REGISTER(CommandData)
VARNEL_REGISTER(MoveToPositionData)

Vec3 MoveToPositionData::DestinationFor(const SceneObject& performer) const {
    if (!useRelativePosition)
        return targetPosition;
    // For a target of (0, 0, 2) and a performer at (5, 0, 5) turned half round, local space gives
    // (5, 0, 3) and world axes give (5, 0, 7).
    const Vec3 offset = useLocalSpace ? performer.Rotation() * targetPosition : targetPosition;
    return performer.Position() + offset;
}

std::shared_ptr<CommandBase> MoveToPositionData::CreateCommand(const SceneObject& performer) const {
    auto command = std::make_shared<MoveToPositionCommand>(DestinationFor(performer), stoppingDistance);
    if (overrideSpeed)
        command->maxSpeed = movementSpeed;
    return command;
}

} // namespace varnel
