/*
 * Both markers do no work of their own: each completes inside its own StartStep and still returns
 * true.
 */
#include "Scripts/MissionSystem/Steps/ParallelMarkers.h"

namespace varnel {

VARNEL_REGISTER(StartParallelMissionStep)
VARNEL_REGISTER(EndParallelMissionStep)

bool StartParallelMissionStep::StartStep() {
    MissionStep::StartStep();
    CompleteStep();
    return true;
}

bool EndParallelMissionStep::StartStep() {
    MissionStep::StartStep();
    CompleteStep();
    return true;
}

} // namespace varnel
