#pragma once

#include "Engine/Graphs/Graph.h"

namespace varnel {

/// The kind of graph meant for laying out animation sequences of cutscenes; it has no behaviour of its own yet.
class AnimationSequenceGraph : public Graph {
    VARNEL_CLASS(AnimationSequenceGraph, Graph)
};

/// A node of an AnimationSequenceGraph; it has no behaviour of its own yet.
class AnimationSequenceNode : public GraphElement {
    VARNEL_CLASS(AnimationSequenceNode, GraphElement)
};

} // namespace varnel
