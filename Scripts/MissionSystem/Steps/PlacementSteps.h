#pragma once

#include "Scripts/MissionSystem/Entities/SpawnRecords.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

class GrapplePoint;

/// Puts characters and objects into the world and registers them; completes on its first frame.
class SpawnEntityMissionStep : public MissionStep {
public:
    std::vector<EntityToSpawn> EntitiesToSpawn;

    bool StartStep() override;
    void UpdateStep() override { CompleteStep(); }

    VARNEL_CLASS(SpawnEntityMissionStep, MissionStep, EntitiesToSpawn)
};

/// Removes registered entities, characters or objects, and destroys them; completes on its first frame.
class DespawnEntityMissionStep : public MissionStep {
public:
    std::vector<std::string> NPCsToDespawn;

    bool StartStep() override;
    void UpdateStep() override { CompleteStep(); }

    VARNEL_CLASS(DespawnEntityMissionStep, MissionStep, NPCsToDespawn)
};

/// Moves a registered character to Location, facing Rotation, and may start an animation. Completes on the next
/// frame; a placement that fails logs why and completes too.
class SetEntityPositionMissionStep : public LocationBasedMissionStep {
public:
    std::string NPCId;
    /// Degrees about up.
    float Rotation = 0;
    bool PlayAnimation = false;
    AnimationAssetReference AnimationAsset;

    [[nodiscard]] Vec3 Direction() const { return YawDirection(Rotation); }
    bool StartStep() override;
    void UpdateStep() override { CompleteStep(); }

private:
    void Place(CinematicsCharacter& character) const;

    VARNEL_CLASS(SetEntityPositionMissionStep, LocationBasedMissionStep, NPCId, Rotation, PlayAnimation, AnimationAsset)
};

/// Puts the player at Location facing Direction and turns the camera that way. With a grapple point within a metre the
/// player dashes onto it and faces Direction once hanging there; without one the player stands on the ground. Hands
/// over to the next step without a fade. Completes once placed, faced and turned; after kLongestTurn, or without a
/// player, it logs that and completes.
class SetPlayerPositionMissionStep : public LocationBasedMissionStep {
public:
    static constexpr float kLongestTurn = 2;

    /// Raised with the player's position after each placement.
    [[nodiscard]] static Event<Vec3>& OnPlayerPositionSet();

    /// Degrees.
    float HorizontalAngle = 0;
    float VerticalAngle = 0;

    [[nodiscard]] bool SkipAd() const override { return true; }
    /// Ten metres long.
    [[nodiscard]] Vec3 Direction() const;
    bool StartStep() override;
    void UpdateStep() override;

private:
    void SetLocation();
    [[nodiscard]] Handle<GrapplePoint> GrapplePointAtLocation() const;
    void HangOn(GrapplePoint& grapplePoint);
    void StandOnGround();
    /// Turns the player to Direction: the placement is done.
    void FadeToZero();
    void AwaitGrappleDash();

    Handle<SceneObject> m_player;
    bool m_startedFadeOut = false;
    bool m_fadeOutComplete = false;
    bool m_reached = false;

    VARNEL_CLASS(SetPlayerPositionMissionStep, LocationBasedMissionStep, HorizontalAngle, VerticalAngle)
};

} // namespace varnel
