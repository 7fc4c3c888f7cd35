#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

class PlayerDetectionManager;

/// Steps the stealth meters once per update of the graph that runs it, and draws the manager's debug shapes
/// meanwhile. It never ends by itself.
class OnUpdateStealthFSM : public ActionTask {
private:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

    Handle<PlayerDetectionManager> _playerDetectionHandler;
    Subscription _gizmos{};

    VARNEL_CLASS(OnUpdateStealthFSM, ActionTask, _playerDetectionHandler)
};

} // namespace varnel
