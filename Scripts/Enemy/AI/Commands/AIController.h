#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

#include <deque>
#include <memory>

namespace varnel {

class GraphOwner;

/// The command queue every enemy carries: one current command and those waiting behind it, first in first out.
/// Nothing else moves, turns or animates an enemy; other parts queue commands here, and the enemy's graph ticks the
/// queue once a frame and once a late frame (CheckScriptedBehavior).
///
/// While `CanReceiveCommands` is off only `Critical` commands are accepted. It is off until the component's first
/// frame. A command that ends stays current until the next tick, which takes the next one or clears the slot.
class AIController : public Component {
public:
    bool CanReceiveCommands = false;

    /// False, silently, when the lock refuses it; the command then never raises an event. On an idle controller the
    /// command becomes current at once; it is initialised on the next tick.
    bool EnqueueCommand(std::shared_ptr<CommandBase> command);
    /// Commands waiting or current, completed or not.
    [[nodiscard]] bool HasScriptedCommands() const { return !commandQueue.empty() || currentCommand; }
    [[nodiscard]] const std::shared_ptr<CommandBase>& CurrentCommand() const { return currentCommand; }
    [[nodiscard]] std::size_t WaitingCount() const { return commandQueue.size(); }

    /// The per-frame tick.
    void ExecuteCurrentCommand();
    /// The late-frame tick: steps the current command late, unless it has ended.
    void ExecuteCurrentCommandLate();
    /// Ends the current command with failure (unless it has ended already) and clears the slot, unless an end handler
    /// has put another command there, which then stays current.
    void ForceStopCurrentCommand();
    /// Forgets the waiting commands, which raise nothing. The current command is not touched.
    void ClearScriptedCommands();
    void ForceStopAndClearCommands();

    /// Whether the owner's state machine is in the state of that name.
    [[nodiscard]] static bool IsInStateThatContainsSubBT(const GraphOwner& owner, std::string_view stateName);

private:
    void Start() override { CanReceiveCommands = true; }

    std::deque<std::shared_ptr<CommandBase>> commandQueue;
    std::shared_ptr<CommandBase> currentCommand;

    VARNEL_CLASS(AIController, Component, CanReceiveCommands)
};

} // namespace varnel
