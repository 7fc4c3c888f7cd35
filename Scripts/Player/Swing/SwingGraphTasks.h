#pragma once

#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"

namespace varnel {

class CameraRigManager;
class CustomPendulum;
class WebShooterManager;
class WebSwingOptimalPointCalculator;

// An unset asset is the game's own.

/// Run as the player leaves the line: the hand that fired lets go of it and the pendulum starts afresh.
class OnExitSwingingFSM : public ActionTask {
    void OnExecute() override;

    Param<Handle<WebShooterManager>> _webShooterManager;
    Param<Handle<CustomPendulum>> _customPendulum;
    /// Knows the hand that fired.
    Param<Handle<WebSwingOptimalPointCalculator>> _pointCalculator;

    VARNEL_CLASS(OnExitSwingingFSM, ActionTask, _webShooterManager, _customPendulum, _pointCalculator)
};

/// Run as the player takes to the web: the camera widens to the swing view.
class OnEnterSwingFSM : public ActionTask {
    void OnExecute() override;

    Param<Handle<CameraRigManager>> _cameraManager;

    VARNEL_CLASS(OnEnterSwingFSM, ActionTask, _cameraManager)
};

/// Run as the player is back on their feet: the camera eases back to the default view.
class OnExitSwingFSM : public ActionTask {
    void OnExecute() override;

    Param<Handle<CameraRigManager>> _cameraManager;

    VARNEL_CLASS(OnExitSwingFSM, ActionTask, _cameraManager)
};

} // namespace varnel
