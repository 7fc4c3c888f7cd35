/*
 * Completes an experience objective and names it for display.
 */
#include "Scripts/MissionSystem/Objectives/ExpGain.h"

namespace varnel {

void ExpGain::Complete() {
    // The flag is set before the event, so listeners that ask IsCompleted already get true.
    // Repeated calls raise the event again; TryPerformExpGain prevents that during a mission.
    _isCompleted = true;
    _onCompleted.Raise();
}

std::string ExpGain::Description() const {
    switch (Action) {
    case ExpGainAction::CompleteMission: return "Complete Mission";
    case ExpGainAction::FreeStyle: return "Perform Free Style";
    case ExpGainAction::StealthKill: return "Perform Stealth Kill";
    case ExpGainAction::StealthKill_FromGrapplePoint: return "Perform Stealth Kill from Grapple Point";
    case ExpGainAction::AerialSkill: return "Perform Aerial Ability";
    case ExpGainAction::EnemyTaunt: return "Perform Enemy Taunt";
    }
    return std::string(EnumName(Action));
}

} // namespace varnel
