#pragma once

#include "Engine/Graphs/Tasks.h"

// Actions that the player's graph runs as it enters or leaves its swing and grapple parts. Those here mark the
// moment for the graph's author and do nothing themselves.
namespace varnel {

class OnEnterSwingingFSM : public ActionTask {
    void OnExecute() override { EndAction(); }

    VARNEL_CLASS(OnEnterSwingingFSM, ActionTask)
};

class OnExitGrappleFSM : public ActionTask {
    void OnExecute() override { EndAction(); }

    VARNEL_CLASS(OnExitGrappleFSM, ActionTask)
};

} // namespace varnel
