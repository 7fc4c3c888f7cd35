/*
 * Lets a behaviour graph give an agent over to the command queue of its AIController. One task
 * drives the queue until it is empty, with a normal and a late step in each frame; a condition
 * only reports on the queue; a decorator puts the queue ahead of its child.
 */
#include "Scripts/Enemy/AI/Commands/ScriptedBehaviorTasks.h"

#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {

VARNEL_REGISTER(CheckScriptedBehavior)
VARNEL_REGISTER(HasScriptedBehavior)
VARNEL_REGISTER(ScriptedBehaviorDecorator)

void CheckScriptedBehavior::OnExecute() {
    _controller = Agent().GetComponent<AIController>();
    if (!_controller) {
        Log::Error("{} has no AIController to run", Agent().Name());
        EndAction(false);
        return;
    }
    // Drops a subscription left from an earlier run, so that StepLate cannot run twice a frame.
    World::On(Phase::LateUpdate).Unsubscribe(_lateStep);
    _lateStep = World::On(Phase::LateUpdate).Subscribe(this, [this] { StepLate(); });
    Step();
}

void CheckScriptedBehavior::Step() {
    if (!_controller) {
        EndAction(false);
        return;
    }
    // Read before the command runs, because running it can empty the queue.
    const bool had = _controller->HasScriptedCommands();
    if (had)
        _controller->ExecuteCurrentCommand();
    if (!had || !_controller->HasScriptedCommands())
        EndAction(had);
}

void CheckScriptedBehavior::StepLate() {
    // Asked again, since Step may have emptied the queue earlier in the frame.
    if (_controller && _controller->HasScriptedCommands())
        _controller->ExecuteCurrentCommandLate();
}

void CheckScriptedBehavior::OnStop() {
    World::On(Phase::LateUpdate).Unsubscribe(_lateStep);
    _lateStep = {};
}

std::string HasScriptedBehavior::Info() const {
    return fmt::format("HasScriptedBehavior: {}", BoolText(_hasScriptedCommands));
}

bool HasScriptedBehavior::OnCheck() {
    const Handle<AIController> controller = Agent().GetComponent<AIController>();
    // A missing controller counts as an empty queue, so the inverted check passes.
    const bool has = controller && controller->HasScriptedCommands();
    return _hasScriptedCommands ? has : !has;
}

Status ScriptedBehaviorDecorator::OnExecute() {
    if (!aiController)
        aiController = Agent().GetComponent<AIController>();
    if (!aiController || !aiController->HasScriptedCommands())
        return ExecuteChild();
    aiController->ExecuteCurrentCommand();
    // Running even if this tick emptied the queue; the child gets its turn on the next one.
    return Status::Running;
}

} // namespace varnel
