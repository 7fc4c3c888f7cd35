/*
 * Polls once a frame and keeps no timer: MissionSequenceRunner tells whether a mission is running
 * and when the last one was, and GameManager starts the one picked.
 */
#include "Scripts/MissionSystem/Campaigns/FreeRoamMissionManager.h"

#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"

namespace varnel {

VARNEL_REGISTER(FreeRoamMissionManager)

void FreeRoamMissionManager::Update() {
    if (_freeRoamMissionConfigs.empty() || MissionSequenceRunner::Instance())
        return;
    if (Time::Now() - MissionSequenceRunner::LastMissionTime() <= _interval)
        return;
    const Handle<GameManager> gameManager = GameManager::Instance();
    const int pick = Random().RangeInt(0, static_cast<int>(_freeRoamMissionConfigs.size()));
    // An entry without a sequence can be drawn; nothing starts then, and the next frame draws
    // again.
    const Handle<MissionSequence> mission = _freeRoamMissionConfigs[static_cast<std::size_t>(pick)].missionSequence;
    if (gameManager && mission)
        gameManager->StartMission(*mission);
}

} // namespace varnel
