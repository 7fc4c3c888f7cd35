#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Enemy/AI/Commands/CommandData.h"

namespace varnel {

class AIController;

/// Commands written in content, to be run one after another by an enemy.
class CommandSequence : public CustomAsset {
public:
    std::vector<std::unique_ptr<CommandData>> commands;

    /// Queues a fresh command of each enabled entry on the controller, in order; how many it accepted.
    int EnqueueOn(AIController& controller) const;

    VARNEL_CLASS(CommandSequence, CustomAsset, commands)
};

} // namespace varnel
