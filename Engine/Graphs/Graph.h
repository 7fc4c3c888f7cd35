#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Graphs/Blackboard.h"

namespace varnel {

class GraphOwner;
class SceneObject;

enum class Status { Resting, Running, Success, Failure };

constexpr Status Outcome(bool success) {
    return success ? Status::Success : Status::Failure;
}

/// A state machine or a behaviour tree. The asset never runs: each user runs a copy of it.
class Graph : public Asset {
public:
    /// A copy for that owner, whose blackboard gets the declared variables it does not have yet.
    [[nodiscard]] std::unique_ptr<Graph> InstantiateFor(GraphOwner& owner) const;
    /// Of a running copy.
    [[nodiscard]] GraphOwner& Owner() const { return *_owner; }

    virtual void Start() = 0;
    virtual Status Update() = 0;
    virtual void Stop() = 0;
    virtual void Pause() {}
    /// Takes a transition that is due, and does nothing else.
    virtual void CheckTransitions() {}
    virtual void HandleEvent(std::string_view /*name*/) {}

private:
    OrderedMap<std::string, BlackboardValue> variables;
    GraphOwner* _owner = nullptr;

    VARNEL_CLASS(Graph, Asset, variables)
};

/// Base of a graph's states, nodes and tasks. For physics-step, late or debug hooks while one is active, it
/// subscribes to World::On.
class GraphElement : public Object {
public:
    /// Valid from OnInit on.
    [[nodiscard]] GraphOwner& Owner() const { return *_owner; }
    /// The object that the graph runs on.
    [[nodiscard]] SceneObject& Agent() const;
    [[nodiscard]] Blackboard& GetBlackboard() const;

protected:
    /// Once, just before the element first runs.
    virtual void OnInit() {}
    void Bind(GraphOwner& owner);

private:
    GraphOwner* _owner = nullptr;

    VARNEL_CLASS(GraphElement, Object)
};

} // namespace varnel
