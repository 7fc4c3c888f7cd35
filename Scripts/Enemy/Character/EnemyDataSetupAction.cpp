/*
 * Logs a line when the task is initialised, nothing more.
 */
#include "Scripts/Enemy/Character/EnemyDataSetupAction.h"

namespace varnel {

VARNEL_REGISTER(EnemyDataSetupAction)

void EnemyDataSetupAction::OnInit() {
    Log::Info("Init EnemyDataSetupAction");
}

} // namespace varnel
