#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Environment/DayNight/TimeOfDay.h"
#include "Scripts/MissionSystem/Objectives/ExpGain.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"
#include "Scripts/Player/Skills/SwingSkillID.h"

namespace varnel {

/// A mission. Its asset name identifies it and must be unique across all campaigns. The authored asset is never
/// run: the runner plays its Clone.
class MissionSequence : public Asset {
public:
    /// The player's progress, kept by MissionManagerSO; not content, and not carried by a clone.
    bool Unlocked = false;
    int Stars = 0;

    std::string Title;
    std::string Description;
    /// The day-night phase while the mission runs.
    varnel::TimeOfDay TimeOfDay = varnel::TimeOfDay::Day;
    /// Starts without the opening fade and ad.
    bool IsFreeRoam = false;
    std::vector<ExpGain> PossibleExpGains;
    /// Granted when the mission is completed.
    std::vector<SwingSkillID> UnlockSkills;

    /// The steps in order; an entry may be empty, which the runner skips as a step that completes at once.
    [[nodiscard]] std::vector<std::unique_ptr<MissionStep>>& Missions() { return _missions; }
    [[nodiscard]] const std::vector<std::unique_ptr<MissionStep>>& Missions() const { return _missions; }

    /// Asks the game manager to run this sequence.
    void StartMission();

    /// A copy of every step and objective, with this asset's name, locked and without stars.
    [[nodiscard]] std::unique_ptr<MissionSequence> Clone() const;

    void OnLoaded(ContentReader& reader) override;

private:
    std::vector<std::unique_ptr<MissionStep>> _missions;

    VARNEL_CLASS(MissionSequence, Asset, Title, Description, TimeOfDay, IsFreeRoam, _missions, PossibleExpGains,
                 UnlockSkills)
};

} // namespace varnel
