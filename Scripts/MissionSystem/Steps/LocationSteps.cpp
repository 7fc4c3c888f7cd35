/*
 * Ends a step when the player is at a place: StartStep looks up the player and puts up the
 * indicator once, then UpdateStep measures the distance each frame. Completing and cancelling both
 * take the indicator down through RemoveIndicator. The step with several places only logs and
 * completes.
 */
#include "Scripts/MissionSystem/Steps/LocationSteps.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {

VARNEL_REGISTER(GoToLocationMissionStep)
VARNEL_REGISTER(MultipleLocationBasedMissionStep)

namespace {

constexpr std::string_view kPlayerTag = "Player";

} // namespace

std::string GoToLocationMissionStep::StepInfo() const {
    return "Go to target location";
}

bool GoToLocationMissionStep::StartStep() {
    LocationBasedMissionStep::StartStep();
    m_player = Scenes().FindWithTag(kPlayerTag);
    m_fx = GameAssetDatabase::Instance().SpawnAsset(MyAssetID::FX_LocationIndicator, Location);
    if (m_fx) {
        m_fx->SetActive(true);
        // The scale is a diameter: a Radius of 100 gives 200 on each axis.
        m_fx->SetLocalScale(Vec3(1) * Radius * 2.0f);
    }
    ScreenFade::Instance().FadeOut();
    return true;
}

void GoToLocationMissionStep::UpdateStep() {
    if (!m_player) {
        Log::Warning("GoToLocationMissionStep: no player to reach {}; the step completes", Location);
        CompleteStep();
        return;
    }
    const Vec3 offset = m_player->Position() - Location;
    // Squared lengths save the square root; at Radius 100 a distance of exactly 100 gives 10000 <
    // 10000 and does not count.
    if (Dot(offset, offset) < Radius * Radius)
        CompleteStep();
}

bool GoToLocationMissionStep::CompleteStep() {
    RemoveIndicator();
    return LocationBasedMissionStep::CompleteStep();
}

void GoToLocationMissionStep::CancelStep() {
    RemoveIndicator();
}

void GoToLocationMissionStep::RemoveIndicator() {
    if (m_fx)
        m_fx->Destroy();
    // Cleared so that a second call does nothing.
    m_fx = nullptr;
}

void MultipleLocationBasedMissionStep::UpdateStep() {
    Log::Warning("MultipleLocationBasedMissionStep: {} places but no goal to reach; the step completes",
                 Locations.size());
    CompleteStep();
}

} // namespace varnel
