#pragma once

#include "Engine/Math/Vector.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

#include <memory>

namespace varnel {

class SceneObject;

/// A command written in content, made into a command for one enemy when it is needed.
class CommandData : public Object {
public:
    /// A disabled entry is skipped.
    bool enabled = true;
    /// Labels for people reading the content.
    std::string commandName;
    std::string description;

    /// A fresh command for `performer`, the enemy that will run it.
    [[nodiscard]] virtual std::shared_ptr<CommandBase> CreateCommand(const SceneObject& performer) const = 0;

    VARNEL_CLASS(CommandData, Object, enabled, commandName, description)
};

/// A walk to a point: where the enemy stands is taken when the command is made.
class MoveToPositionData : public CommandData {
public:
    /// Metres: in the world, or from the enemy with `useRelativePosition`, then turned with the enemy's facing when
    /// `useLocalSpace`.
    Vec3 targetPosition = kZero;
    /// Metres.
    float stoppingDistance = 0.1f;
    bool useRelativePosition = false;
    bool useLocalSpace = true;
    /// Makes `movementSpeed`, metres a second, the speed at which the walk's blend is full, in place of the command's
    /// own.
    bool overrideSpeed = false;
    float movementSpeed = 3.5f;

    [[nodiscard]] std::shared_ptr<CommandBase> CreateCommand(const SceneObject& performer) const override;
    /// Where the walk ends, for that enemy.
    [[nodiscard]] Vec3 DestinationFor(const SceneObject& performer) const;

    VARNEL_CLASS(MoveToPositionData, CommandData, targetPosition, stoppingDistance, useRelativePosition, useLocalSpace,
                 overrideSpeed, movementSpeed)
};

} // namespace varnel
