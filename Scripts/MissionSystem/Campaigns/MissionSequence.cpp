/*
 * Passes a mission to the game manager to run, and makes the named copy that is played in place of
 * the asset.
 */
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

#include "Engine/Objects/ContentReader.h"
#include "Scripts/Core/Startup/GameManager.h"

namespace varnel {

VARNEL_REGISTER(MissionSequence)

void MissionSequence::StartMission() {
    if (const Handle<GameManager> gameManager = GameManager::Instance())
        gameManager->StartMission(*this);
    else
        Log::Error("MissionSequence: no game manager to start {}", Name());
}

std::unique_ptr<MissionSequence> MissionSequence::Clone() const {
    std::unique_ptr<MissionSequence> clone = CloneOf(*this);
    // FindMissionID matches by name, so the copy needs it to be traced to its campaign.
    clone->SetName(Name());
    return clone;
}

void MissionSequence::OnLoaded(ContentReader& reader) {
    // Empty steps are reported but stay in the list, so the positions of the others hold.
    for (std::size_t i = 0; i < _missions.size(); ++i)
        if (!_missions[i])
            reader.Error(fmt::format("_missions[{}]", i), "is empty");
}

} // namespace varnel
