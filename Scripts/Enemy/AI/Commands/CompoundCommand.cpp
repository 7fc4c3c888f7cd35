/*
 * Steps a list of sub-commands through their own Execute, so each keeps its own start, end and
 * events. Initialising already runs the first pass. The passes only set isComplete; the base class
 * reads it after a later step and raises the end. The index marks the running command in
 * sequential mode and plays no part in a parallel pass.
 */
#include "Scripts/Enemy/AI/Commands/CompoundCommand.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(CompoundCommand)

CompoundCommand::CompoundCommand(std::vector<std::shared_ptr<CommandBase>> commands, bool executeSequentially)
    : isSequential(executeSequentially) {
    for (auto& command : commands)
        AddCommand(std::move(command));
}

std::string CompoundCommand::CommandName() const {
    std::vector<std::string> names;
    names.reserve(subCommands.size());
    for (const auto& command : subCommands)
        names.push_back(command->ClassName());
    return fmt::format("CompoundCommand({})", fmt::join(names, ", "));
}

void CompoundCommand::AddCommand(std::shared_ptr<CommandBase> command) {
    if (command)
        subCommands.push_back(std::move(command));
}

bool CompoundCommand::ExecuteCommand(AIController& controller) {
    if (subCommands.empty())
        isComplete = true;
    else if (isSequential)
        RunSequentialPass(controller);
    else
        RunParallelPass(controller);
    return true;
}

void CompoundCommand::RunSequentialPass(AIController& controller) {
    if (currentCommandIndex < subCommands.size()) {
        // Holds its own reference, so the sub-command outlives a completion handler that adds to
        // the list and makes it reallocate.
        const std::shared_ptr<CommandBase> command = subCommands[currentCommandIndex];
        command->Execute(controller);
        // Asks for the ended latch, not IsComplete: a command that completed while initialising
        // still needs one more Execute to raise its end.
        if (command->CommandCompleted())
            ++currentCommandIndex;
    }
    if (currentCommandIndex >= subCommands.size())
        isComplete = true;
}

void CompoundCommand::RunParallelPass(AIController& controller) {
    // Walks a copy because a handler may add to the list meanwhile. A command added during the
    // pass first runs in the next one, but the check below already counts it, so the compound
    // stays open.
    for (const std::shared_ptr<CommandBase>& command : std::vector(subCommands))
        command->Execute(controller);
    isComplete = std::ranges::all_of(subCommands, [](const auto& command) { return command->CommandCompleted(); });
}

bool CompoundCommand::ExecuteCommandLate(AIController& controller) {
    if (subCommands.empty()) {
        isComplete = true;
        return true;
    }
    if (isSequential)
        return !isComplete && currentCommandIndex < subCommands.size() &&
               subCommands[currentCommandIndex]->ExecuteLate(controller);
    bool all = true;
    // The call stands before `&& all` so that one false result does not keep the remaining
    // commands from their late step.
    for (const std::shared_ptr<CommandBase>& command : std::vector(subCommands))
        all = command->ExecuteLate(controller) && all;
    return all;
}

void CompoundCommand::ForceStop() {
    if (isSequential) {
        // Earlier commands have already ended and later ones have not been started from here, so
        // only the one at the index has anything to stop.
        if (currentCommandIndex < subCommands.size()) {
            const std::shared_ptr<CommandBase> running = subCommands[currentCommandIndex];
            if (!running->CommandCompleted())
                running->ForceStop();
        }
    } else {
        for (const std::shared_ptr<CommandBase>& command : std::vector(subCommands))
            if (!command->CommandCompleted())
                command->ForceStop();
    }
    currentCommandIndex = subCommands.size();
    isComplete = true;
    EndCommand(false);
}

} // namespace varnel
