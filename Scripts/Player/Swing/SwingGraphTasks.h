#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

/// Run as the player leaves the line: the hand that fired lets go of it and the pendulum starts afresh.
class OnExitSwingingFSM : public ActionTask {
    void OnExecute() override;

    VARNEL_CLASS(OnExitSwingingFSM, ActionTask)
};

/// Run as the player takes to the web: the camera widens to the swing view.
class OnEnterSwingFSM : public ActionTask {
    void OnExecute() override;

    VARNEL_CLASS(OnEnterSwingFSM, ActionTask)
};

/// Run as the player is back on their feet: the camera eases back to the default view.
class OnExitSwingFSM : public ActionTask {
    void OnExecute() override;

    VARNEL_CLASS(OnExitSwingFSM, ActionTask)
};

} // namespace varnel
