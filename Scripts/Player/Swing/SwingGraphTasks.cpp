#include "Scripts/Player/Swing/SwingGraphTasks.h"

#include "Scripts/Player/Swing/CustomPendulum.h"
#include "Scripts/Player/Swing/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {

VARNEL_REGISTER(OnExitSwingingFSM)

void OnExitSwingingFSM::OnExecute() {
    WebShooterManager::Instance().StopShooter(WebSwingOptimalPointCalculator::Instance().AssignedHand());
    CustomPendulum::Instance().ResetVariables();
    EndAction();
}

} // namespace varnel
