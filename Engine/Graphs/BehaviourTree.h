#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

/// A node of a BehaviourTree. Content also has "Sequence", "Selector", "Do" and "If".
class BehaviourNode : public GraphElement {
public:
    Status Execute(GraphOwner& owner);
    /// Interrupts whatever runs in and below this node; the next execution starts from the beginning.
    virtual void Reset() {}

protected:
    virtual Status OnExecute() = 0;

    VARNEL_CLASS(BehaviourNode, GraphElement)
};

/// A node that decides when its one child runs.
class BehaviourDecorator : public BehaviourNode {
public:
    void Reset() override;

protected:
    /// Fails when there is no child.
    Status ExecuteChild() { return child ? child->Execute(Owner()) : Status::Failure; }

private:
    std::unique_ptr<BehaviourNode> child;

    VARNEL_CLASS(BehaviourDecorator, BehaviourNode, child)
};

/// Executes its root once an update.
class BehaviourTree : public Graph {
public:
    void Start() override {}
    Status Update() override;
    void Stop() override;

private:
    std::unique_ptr<BehaviourNode> root;
    /// Starts over instead of ending with the root's outcome.
    bool repeats = true;

    VARNEL_CLASS(BehaviourTree, Graph, root, repeats)
};

} // namespace varnel
