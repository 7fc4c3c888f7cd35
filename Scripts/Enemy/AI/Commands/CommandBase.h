#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/Objects/Event.h"
#include "Engine/Objects/Reflect.h"
#include "Scripts/Enemy/AI/Commands/IAICommand.h"

namespace varnel {

class AIController;

/// Whether a command gets past a locked controller: only `Critical` does. It never reorders the queue.
VARNEL_DEFINE_ENUM(CommandPriority, Low, Medium, High, Critical)

/// One thing an enemy is told to do. A command is run once: its first Execute initialises it, each later one steps it,
/// and once it has marked itself complete the step that sees it ends it, raising OnCommandCompleted exactly once. A
/// force stop ends it at once with failure. Commands are shared between the queue, the controller and compounds, so
/// a completion handler may drop them all and the command still lives until the call that ended it returns.
class CommandBase : public Object, public IAICommand {
public:
    /// Once, right after initialisation.
    Event<> OnCommandStarted;
    /// Once, with the success of the step that completed it, or false for a force stop.
    Event<bool> OnCommandCompleted;

    /// Writes the command's start to the log.
    bool Log = false;
    CommandPriority Priority = CommandPriority::Low;
    /// A free label for people reading the queue.
    std::string CommandInfo;

    [[nodiscard]] virtual std::string CommandName() const { return ClassName(); }
    [[nodiscard]] virtual std::string CommandDescription() const;
    [[nodiscard]] bool HasStarted() const { return hasStarted; }
    [[nodiscard]] bool IsComplete() const override { return isComplete; }
    [[nodiscard]] Event<>& StartedEvent() override { return OnCommandStarted; }
    [[nodiscard]] Event<bool>& CompletedEvent() override { return OnCommandCompleted; }
    /// Ended: never stepped again.
    [[nodiscard]] bool CommandCompleted() const { return m_commandCompleted; }

    /// Initialises the command on its first call and steps it on later ones; does nothing once it has ended.
    bool Execute(AIController& controller) final;
    /// The late step; nothing once the command has ended.
    bool ExecuteLate(AIController& controller);
    /// Releases what the command holds and ends it with failure.
    virtual void ForceStop();

    /// The late-frame step; nothing by default.
    virtual bool ExecuteCommandLate(AIController& /*controller*/) { return false; }

protected:
    /// One step of work; its result is the success reported when the command is complete after it.
    virtual bool ExecuteCommand(AIController& controller) = 0;
    /// A command that cannot run marks itself complete here and returns false.
    virtual bool InitializeCommand(AIController& controller) = 0;
    /// Sets the latch, then raises OnCommandCompleted.
    virtual void EndCommand(bool success);

    bool hasStarted = false;
    bool isComplete = false;

private:
    bool m_commandCompleted = false;

    VARNEL_CLASS(CommandBase, Object)
};

} // namespace varnel
