#pragma once

#include "Engine/UI/Graphics/Sprite.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

namespace varnel {

struct MissionCampaignData {
    std::string CampaignName;
    /// The campaign's picture on the mission screen.
    Handle<Sprite> CampaignImage;
    /// Saved stars are keyed by position in this list: add new missions at the end.
    std::vector<Handle<MissionSequence>> Missions;
    /// Whether the mission screen lists the campaign.
    bool Active = true;

    /// Opens every mission up to and including the one after `completed`.
    void UnlockAfter(int completed) const;

    VARNEL_RECORD(MissionCampaignData, CampaignName, CampaignImage, Missions, Active)
};

struct MissionPlace {
    std::string campaignId;
    int missionId = 0;
};

/// The campaigns, by the key under which their stars are saved.
class MissionManagerSO : public SingletonAsset<MissionManagerSO> {
public:
    OrderedMap<std::string, MissionCampaignData> Missions;

    /// Goes by asset name, so a clone is found too. Empty when no campaign lists the mission.
    [[nodiscard]] std::optional<MissionPlace> FindMissionID(const MissionSequence& mission) const;
    /// Locks every mission and takes its stars.
    void InitializeMissionsData();

private:
    void Initialize() override;
    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(MissionManagerSO, CustomAsset, Missions)
};

} // namespace varnel
