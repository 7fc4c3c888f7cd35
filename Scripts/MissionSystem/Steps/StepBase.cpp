/*
 * Clears the completion flag and restarts the clock when a step starts; completing raises the
 * event, then sets the flag. A StartStep override that skips the base keeps the old flag and
 * clock.
 */
#include "Scripts/MissionSystem/Steps/StepBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(StepBase)
VARNEL_REGISTER(MissionStep)
VARNEL_REGISTER(LocationBasedMissionStep)

float StepBase::ElapsedTime() const {
    return Time::Now() - m_startTime;
}

std::unique_ptr<StepBase> StepBase::Clone() const {
    return CloneOf(*this);
}

bool StepBase::StartStep() {
    _isStepComplete = false;
    m_startTime = Time::Now();
    return true;
}

bool StepBase::CompleteStep() {
    OnStepComplete.Raise(*this);
    _isStepComplete = true;
    Log::Info("mission {} completed", Name());
    return true;
}

} // namespace varnel
