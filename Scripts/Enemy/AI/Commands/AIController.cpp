#include "Scripts/Enemy/AI/Commands/AIController.h"

#include "Engine/Graphs/StateMachine.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Debug/DebugUtils.h"

#include <fmt/ranges.h>

namespace varnel {

VARNEL_REGISTER(AIController)

bool AIController::EnqueueCommand(std::shared_ptr<CommandBase> command) {
    if (!command)
        return false;
    const bool isCritical = command->Priority == CommandPriority::Critical;
    if (!CanReceiveCommands && !isCritical)
        return false;
    if (isCritical)
        Log::Info("Enqueuing critical command {}", command->CommandName());
    if (!currentCommand)
        currentCommand = std::move(command);
    else
        commandQueue.push_back(std::move(command));
    return true;
}

// The command is held by a local copy while it runs: a completion handler may clear this controller.
void AIController::ExecuteCurrentCommand() {
    if (currentCommand && !currentCommand->CommandCompleted()) {
        const std::shared_ptr<CommandBase> running = currentCommand;
        running->Execute(*this);
        return;
    }
    if (currentCommand)
        DebugUtils::Log(fmt::format("{} has completed {}", Owner().Name(), currentCommand->ClassName()));
    if (commandQueue.empty()) {
        currentCommand.reset();
        return;
    }
    currentCommand = std::move(commandQueue.front());
    commandQueue.pop_front();
    const std::shared_ptr<CommandBase> running = currentCommand;
    running->Execute(*this);
}

void AIController::ExecuteCurrentCommandLate() {
    if (currentCommand && !currentCommand->CommandCompleted()) {
        const std::shared_ptr<CommandBase> running = currentCommand;
        running->ExecuteCommandLate(*this);
    }
}

void AIController::ForceStopCurrentCommand() {
    Log::Info("Force stopping command {}", currentCommand ? currentCommand->CommandName() : "null");
    // The stopped command stays current while its end handlers run, so that a handler stopping the controller again
    // finds it ended and leaves it alone. A handler may also queue a command that takes the slot; that one stays.
    const std::shared_ptr<CommandBase> stopped = currentCommand;
    if (stopped && !stopped->CommandCompleted())
        stopped->ForceStop();
    if (currentCommand == stopped)
        currentCommand.reset();
}

void AIController::ClearScriptedCommands() {
    std::vector<std::string> names;
    names.reserve(commandQueue.size());
    for (const auto& command : commandQueue)
        names.push_back(command->ClassName());
    Log::Info("Clearing commands {}", fmt::format("{}", fmt::join(names, ", ")));
    commandQueue.clear();
}

void AIController::ForceStopAndClearCommands() {
    ClearScriptedCommands();
    ForceStopCurrentCommand();
}

bool AIController::IsInStateThatContainsSubBT(const GraphOwner& owner, std::string_view stateName) {
    const Handle<StateMachine> machine = owner.Machine();
    return machine && machine->CurrentState() && machine->CurrentState()->Name() == stateName;
}

} // namespace varnel
