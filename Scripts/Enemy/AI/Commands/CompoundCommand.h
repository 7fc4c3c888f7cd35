#pragma once

#include "Scripts/Enemy/AI/Commands/CommandBase.h"

#include <memory>
#include <vector>

namespace varnel {

/// Runs its commands one after another (a command that ends hands over to the next on the following tick) or all at
/// once. It goes on after a sub-command that failed, and ends with success once the last one has ended; a force
/// stop stops the running ones and ends it with failure. An empty compound ends on its second tick.
class CompoundCommand : public CommandBase {
public:
    CompoundCommand() = default;
    explicit CompoundCommand(std::vector<std::shared_ptr<CommandBase>> commands, bool executeSequentially = true);

    /// "CompoundCommand(" and the sub-commands' class names, then ")".
    [[nodiscard]] std::string CommandName() const override;
    /// Ignores none.
    void AddCommand(std::shared_ptr<CommandBase> command);
    [[nodiscard]] std::size_t CurrentIndex() const { return currentCommandIndex; }
    [[nodiscard]] const std::vector<std::shared_ptr<CommandBase>>& SubCommands() const { return subCommands; }

    bool ExecuteCommandLate(AIController& controller) override;
    void ForceStop() override;

protected:
    bool InitializeCommand(AIController& controller) override { return ExecuteCommand(controller); }
    bool ExecuteCommand(AIController& controller) override;

private:
    void RunSequentialPass(AIController& controller);
    void RunParallelPass(AIController& controller);

    std::vector<std::shared_ptr<CommandBase>> subCommands;
    std::size_t currentCommandIndex = 0;
    bool isSequential = true;

    VARNEL_CLASS(CompoundCommand, CommandBase)
};

} // namespace varnel
