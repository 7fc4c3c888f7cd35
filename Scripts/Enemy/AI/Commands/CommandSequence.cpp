/*
 * Builds and queues the whole list in one go, so a position relative to the enemy is measured from
 * where it stands now, not from the end of the walk before.
 */
#include "Scripts/Enemy/AI/Commands/CommandSequence.h"

#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {

VARNEL_REGISTER(CommandSequence)

int CommandSequence::EnqueueOn(AIController& controller) const {
    int accepted = 0;
    for (const std::unique_ptr<CommandData>& entry : commands)
        if (entry && entry->enabled && controller.EnqueueCommand(entry->CreateCommand(controller.Owner())))
            ++accepted;
    return accepted;
}

} // namespace varnel
