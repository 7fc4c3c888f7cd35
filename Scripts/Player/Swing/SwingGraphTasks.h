#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

/// Run as the player leaves the line: the hand that fired lets go of it and the pendulum starts afresh.
class OnExitSwingingFSM : public ActionTask {
    void OnExecute() override;

    VARNEL_CLASS(OnExitSwingingFSM, ActionTask)
};

} // namespace varnel
