#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

/// A way out of a state. It is due when all that it names holds; one that names nothing waits for the state to finish.
struct Transition {
    std::string to;
    /// Taken only in answer to this event.
    std::string event;
    Conditions when;
    /// Game seconds that the state must have lasted.
    float after = 0;
    bool finished = false;

    VARNEL_RECORD(Transition, to, event, when, after, finished)
};

/// A state of a StateMachine. It stays current after it has finished, without updates, until a transition is taken.
class State : public GraphElement {
public:
    /// Its key in the machine.
    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] Status GetStatus() const { return _status; }
    /// From just before OnEnter until just before OnExit.
    [[nodiscard]] bool IsActive() const { return _status != Status::Resting; }
    /// Game seconds since it was entered.
    [[nodiscard]] float ElapsedTime() const;
    /// The graph that runs inside this state, or null.
    [[nodiscard]] virtual Graph* SubGraph() const { return nullptr; }

    /// Does nothing unless the state is running.
    virtual void Finish(bool success = true);

protected:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnPause() {}

private:
    friend class StateMachine;

    void Enter(GraphOwner& owner);
    void Exit();
    void RunOnce(const Actions& actions);

    /// Tried in order.
    std::vector<Transition> transitions;
    /// Each gets one tick: before OnEnter, and after OnExit.
    Actions onEnter;
    Actions onExit;

    std::string _name;
    Status _status = Status::Resting;
    float _enterTime = 0;

    VARNEL_CLASS(State, GraphElement, transitions, onEnter, onExit)
};

/// Runs its actions one after another, or all at once, and finishes with them. The first failure fails it.
class ActionState : public State {
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnPause() override;

    Actions actions;
    bool inParallel = false;
    /// Starts over instead of finishing.
    bool repeats = false;
    std::vector<bool> _isDone;

    VARNEL_CLASS(ActionState, State, actions, inParallel, repeats)
};

/// Runs another graph, on the same blackboard, and finishes when that does.
class SubGraphState : public State {
public:
    [[nodiscard]] Graph* SubGraph() const override { return _instance.get(); }

private:
    void OnInit() override { _instance = graph->InstantiateFor(Owner()); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnPause() override;
    void OnLoaded(ContentReader& reader) override;

    Handle<Graph> graph;
    std::unique_ptr<Graph> _instance;

    VARNEL_CLASS(SubGraphState, State, graph)
};

} // namespace varnel
