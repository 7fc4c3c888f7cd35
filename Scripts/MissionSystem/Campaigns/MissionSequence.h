#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Player/Skills/SwingSkillID.h"

namespace varnel {

/// A mission. Its asset name identifies it and must be unique across all campaigns.
class MissionSequence : public Asset {
public:
    /// The player's progress, kept by MissionManagerSO.
    bool Unlocked = false;
    int Stars = 0;

    std::string Title;
    std::string Description;
    /// Starts without the opening fade and ad.
    bool IsFreeRoam = false;
    /// Granted when the mission is completed.
    std::vector<SwingSkillID> UnlockSkills;

    VARNEL_CLASS(MissionSequence, Asset, Title, Description, IsFreeRoam, UnlockSkills)
};

} // namespace varnel
