#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

/// Asks the player to reach a place: marks it with the location indicator, sized to the goal circle, and completes on
/// the first frame the player is strictly within Radius of Location (in 3D, height included). Without a player it
/// logs that and completes, so that the mission is not stuck.
class GoToLocationMissionStep : public LocationBasedMissionStep {
public:
    /// Metres.
    float Radius = 100;

    /// Always "Go to target location": the indicator shows where.
    [[nodiscard]] std::string StepInfo() const override;
    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

    /// The indicator this step spawned; absent once it is gone.
    [[nodiscard]] Handle<SceneObject> Indicator() const { return m_fx; }

private:
    void RemoveIndicator();

    Handle<SceneObject> m_player;
    Handle<SceneObject> m_fx;

    VARNEL_CLASS(GoToLocationMissionStep, LocationBasedMissionStep, Radius)
};

/// A list of places, for steps to come. It has no goal of its own yet, so it logs that and completes on its first
/// frame.
class MultipleLocationBasedMissionStep : public MissionStep {
public:
    struct LocationData {
        Vec3 Position;

        VARNEL_RECORD(LocationData, Position)
    };

    std::vector<LocationData> Locations;

    void UpdateStep() override;

    VARNEL_CLASS(MultipleLocationBasedMissionStep, MissionStep, Locations)
};

} // namespace varnel
