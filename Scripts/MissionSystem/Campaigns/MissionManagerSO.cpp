#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"

namespace varnel {

VARNEL_REGISTER(MissionManagerSO)

void MissionCampaignData::UnlockAfter(int completed) const {
    for (const Handle<MissionSequence>& mission : Missions | std::views::take(completed + 2))
        mission->Unlocked = true;
}

std::optional<MissionPlace> MissionManagerSO::FindMissionID(const MissionSequence& mission) const {
    for (const auto& [key, campaign] : Missions)
        for (std::size_t i = 0; i < campaign.Missions.size(); ++i)
            if (campaign.Missions[i]->Name() == mission.Name())
                return MissionPlace{key, static_cast<int>(i)};
    return std::nullopt;
}

void MissionManagerSO::InitializeMissionsData() {
    for (const auto& [key, campaign] : Missions)
        for (const Handle<MissionSequence>& mission : campaign.Missions) {
            mission->Unlocked = false;
            mission->Stars = 0;
        }
}

void MissionManagerSO::Initialize() {
    InitializeMissionsData();
    for (const auto& [key, campaign] : Missions)
        if (!campaign.Missions.empty())
            campaign.Missions.front()->Unlocked = true;
}

void MissionManagerSO::OnLoaded(ContentReader& reader) {
    for (auto& [key, campaign] : Missions)
        if (std::erase(campaign.Missions, nullptr) > 0)
            reader.Error("Missions." + key, "has an empty entry");
}

} // namespace varnel
