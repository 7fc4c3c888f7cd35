/*
 * Makes each owner's copy of a graph and links its elements to that owner.
 */
#include "Engine/Graphs/Graph.h"

#include "Engine/Graphs/GraphOwner.h"

namespace varnel {

VARNEL_REGISTER(Graph)
VARNEL_REGISTER(GraphElement)

std::unique_ptr<Graph> Graph::InstantiateFor(GraphOwner& owner) const {
    std::unique_ptr<Graph> copy = CloneOf(*this);
    copy->SetName(Name());
    copy->_owner = &owner;
    auto& values = owner.GetBlackboard().Values();
    // Values already present win: an owner whose speed is 5 keeps it when the graph declares 1.
    for (const auto& [name, value] : variables)
        if (!values.Contains(name))
            values[name] = value;
    return copy;
}

SceneObject& GraphElement::Agent() const {
    return _owner->Owner();
}

Blackboard& GraphElement::GetBlackboard() const {
    return _owner->GetBlackboard();
}

void GraphElement::Bind(GraphOwner& owner) {
    // Only the first call finds no owner, so OnInit runs once.
    if (!std::exchange(_owner, &owner))
        OnInit();
}

} // namespace varnel
