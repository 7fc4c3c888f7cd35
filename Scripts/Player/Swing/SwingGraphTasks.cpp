#include "Scripts/Player/Swing/SwingGraphTasks.h"

#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/Swing/CustomPendulum.h"
#include "Scripts/Player/Swing/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {

VARNEL_REGISTER(OnExitSwingingFSM)
VARNEL_REGISTER(OnEnterSwingFSM)
VARNEL_REGISTER(OnExitSwingFSM)

void OnExitSwingingFSM::OnExecute() {
    WebShooterManager::Instance().StopShooter(WebSwingOptimalPointCalculator::Instance().AssignedHand());
    CustomPendulum::Instance().ResetVariables();
    EndAction();
}

void OnEnterSwingFSM::OnExecute() {
    CameraRigManager::Instance().SetFOVToSwing();
    EndAction();
}

void OnExitSwingFSM::OnExecute() {
    CameraRigManager::Instance().SetFOVToDefault();
    EndAction();
}

} // namespace varnel
