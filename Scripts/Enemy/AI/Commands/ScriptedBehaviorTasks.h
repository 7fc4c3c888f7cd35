#pragma once

#include "Engine/Graphs/BehaviourTree.h"

namespace varnel {

class AIController;

/// Runs the agent's command queue in place of the graph's own behaviour: ticks it every frame and every late frame,
/// and finishes once it has run dry (with success) or at once when there was nothing to run (with failure).
/// A command that ended is still counted for the one tick it stays current.
class CheckScriptedBehavior : public ActionTask {
private:
    void OnExecute() override;
    void OnUpdate() override { Step(); }
    void OnStop() override;
    void Step();
    void StepLate();

    Handle<AIController> _controller;
    Subscription _lateStep{};

    VARNEL_CLASS(CheckScriptedBehavior, ActionTask)
};

/// Passes while the agent's queue holds commands, or, with `_hasScriptedCommands` off, while it holds none.
class HasScriptedBehavior : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    bool _hasScriptedCommands = true;

    VARNEL_CLASS(HasScriptedBehavior, ConditionTask, _hasScriptedCommands)
};

/// Runs the agent's command queue in place of its child while the queue holds commands, and the child otherwise. It
/// gives the commands no late step, so a shooting attack run under it ends, unfired, on its first step of the next
/// frame.
class ScriptedBehaviorDecorator : public BehaviourDecorator {
private:
    Status OnExecute() override;

    /// Found on the agent on first use.
    Handle<AIController> aiController;

    VARNEL_CLASS(ScriptedBehaviorDecorator, BehaviourDecorator)
};

} // namespace varnel
