/*
 * Three graph actions that make their calls on shared assets and end within the same OnExecute, so
 * none stays running over several frames.
 */
#include "Scripts/Player/Swing/SwingGraphTasks.h"

#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/States/StateBase.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Swing/Pendulum/CustomPendulum.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {

VARNEL_REGISTER(OnExitSwingingFSM)
VARNEL_REGISTER(OnEnterSwingFSM)
VARNEL_REGISTER(OnExitSwingFSM)

void OnExitSwingingFSM::OnExecute() {
    // The hand is read from the anchor search at this moment, so the search must still hold the
    // choice made for this swing.
    AssetOf(_webShooterManager).StopShooter(AssetOf(_pointCalculator).AssignedHand());
    AssetOf(_customPendulum).ResetVariables();
    EndAction();
}

void OnEnterSwingFSM::OnExecute() {
    AssetOf(_cameraManager).SetFOVToSwing();
    EndAction();
}

void OnExitSwingFSM::OnExecute() {
    AssetOf(_cameraManager).SetFOVToDefault();
    EndAction();
}

} // namespace varnel
