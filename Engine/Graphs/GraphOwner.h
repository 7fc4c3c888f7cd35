#pragma once

#include "Engine/Graphs/Graph.h"
#include "Engine/Scene/SceneObject.h"

#include <deque>

namespace varnel {

class State;
class StateMachine;

/// Runs a copy of a graph on its object, once a frame. Disabling it stops the graph; enabling starts it anew.
class GraphOwner : public Component {
public:
    /// Handled, in the order sent, when the graph next looks at its transitions.
    void SendEvent(std::string name) { _events.push_back(std::move(name)); }
    /// Enters a state of the outermost machine at once. False, with an error logged, when there is no such state.
    bool TriggerState(std::string_view name);
    /// A paused graph keeps its place and its events.
    void SetPaused(bool isPaused);

    [[nodiscard]] Blackboard& GetBlackboard() { return _blackboard; }
    /// Absent when the graph is a behaviour tree or has not started.
    [[nodiscard]] Handle<StateMachine> Machine() const;
    /// The innermost active state.
    [[nodiscard]] Handle<State> CurrentState() const;

private:
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    bool EnsureStarted();
    void HandleEvents();

    Handle<Graph> graph;
    /// Also looks at transitions before each physics step, so that motion does not depend on the frame rate.
    bool checksEveryStep = false;

    Blackboard _blackboard;
    std::unique_ptr<Graph> _instance;
    std::deque<std::string> _events;
    bool _isStarted = false;
    bool _isPaused = false;

    VARNEL_CLASS(GraphOwner, Component, graph, checksEveryStep, SendEvent)
};

} // namespace varnel
