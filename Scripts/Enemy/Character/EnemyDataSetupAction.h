#pragma once

#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"
#include "Scripts/Enemy/Character/EnemyData.h"

namespace varnel {

/// A graph's hook for handing an enemy its animation set; it only reports that it was set up.
class EnemyDataSetupAction : public ActionTask {
private:
    void OnInit() override;

    Param<Handle<EnemyDataSO>> _transformVariable;

    VARNEL_CLASS(EnemyDataSetupAction, ActionTask, _transformVariable)
};

} // namespace varnel
