/*
 * Drives a command through its life with two flags: isComplete asks for the end, while
 * m_commandCompleted records that the end was raised and blocks further steps.
 */
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

#include "Engine/Core/Log.h"

#include <memory>

namespace varnel {

VARNEL_REGISTER(CommandBase)

std::string CommandBase::CommandDescription() const {
    return fmt::format("isComplete: {}, CommandCompleted: {}", BoolText(isComplete), BoolText(m_commandCompleted));
}

bool CommandBase::Execute(AIController& controller) {
    if (m_commandCompleted)
        return false;
    if (hasStarted) {
        const bool success = ExecuteCommand(controller);
        // Looked at only after a step, so a command that completed while initialising is stepped
        // once more, and that step's result is the success reported.
        if (isComplete)
            EndCommand(success);
        return success;
    }
    const bool result = InitializeCommand(controller);
    hasStarted = true;
    OnCommandStarted.Raise();
    if (Log)
        varnel::Log::Info("{} started: {}", CommandName(), CommandDescription());
    return result;
}

bool CommandBase::ExecuteLate(AIController& controller) {
    return !m_commandCompleted && ExecuteCommandLate(controller);
}

void CommandBase::ForceStop() {
    isComplete = true;
    EndCommand(false);
}

void CommandBase::EndCommand(bool success) {
    // Set before the event, so a handler that calls Execute again gets false instead of another
    // step.
    m_commandCompleted = true;
    OnCommandCompleted.Raise(success);
}

} // namespace varnel
