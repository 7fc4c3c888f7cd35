#pragma once

#include "Engine/Graphs/GraphOwner.h"

namespace varnel {

class GraphTask : public GraphElement {
public:
    /// A caption for people; the class name by default.
    [[nodiscard]] virtual std::string Info() const { return ClassName(); }

    VARNEL_CLASS(GraphTask, GraphElement)
};

/// A test. One that does not override OnCheck passes.
class ConditionTask : public GraphTask {
public:
    [[nodiscard]] bool Check(GraphOwner& owner);

protected:
    virtual bool OnCheck() { return true; }

private:
    bool invert = false;

    VARNEL_CLASS(ConditionTask, GraphTask, invert)
};

/// Work that runs from OnExecute, through an OnUpdate in that tick and each later one, until it calls EndAction or
/// is interrupted. OnStop follows in both cases.
class ActionTask : public GraphTask {
public:
    /// Starts the action or continues it. Once it has reported its outcome, the next tick starts it again.
    Status Tick(GraphOwner& owner);
    void Interrupt();
    void Pause();

    [[nodiscard]] bool IsRunning() const { return _status == Status::Running; }
    /// Game seconds since it started.
    [[nodiscard]] float ElapsedTime() const;

protected:
    /// May also be called between ticks, from a callback. Does nothing unless the action is running.
    void EndAction(bool success = true);

    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    virtual void OnPause() {}

private:
    Status _status = Status::Resting;
    float _startTime = 0;

    VARNEL_CLASS(ActionTask, GraphTask)
};

using Conditions = std::vector<std::unique_ptr<ConditionTask>>;
using Actions = std::vector<std::unique_ptr<ActionTask>>;

/// Stops at the first that fails; true for none.
[[nodiscard]] bool AllPass(const Conditions& conditions, GraphOwner& owner);

} // namespace varnel
