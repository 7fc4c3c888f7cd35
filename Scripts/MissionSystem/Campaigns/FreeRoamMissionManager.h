#pragma once

#include "Scripts/Core/Singletons/SceneSingleton.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

namespace varnel {

/// Keeps the city busy between missions: when no mission has run for `_interval` seconds of game time, it starts a
/// free-roam mission drawn at random from its list. An empty list starts nothing.
class FreeRoamMissionManager : public SceneSingleton<FreeRoamMissionManager> {
public:
    struct FreeRoamMissionConfig {
        Handle<MissionSequence> missionSequence;

        VARNEL_RECORD(FreeRoamMissionConfig, missionSequence)
    };

    [[nodiscard]] std::span<const FreeRoamMissionConfig> Configs() const { return _freeRoamMissionConfigs; }

private:
    void Update() override;

    std::vector<FreeRoamMissionConfig> _freeRoamMissionConfigs;
    /// Seconds.
    float _interval = 10;

    VARNEL_CLASS(FreeRoamMissionManager, Component, _freeRoamMissionConfigs, _interval)
};

} // namespace varnel
