#include "Scripts/MissionSystem/Steps/PlacementSteps.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/AssetRecords.h"
#include "Scripts/MissionSystem/Entities/EntitySpawnUtility.h"
#include "Scripts/Player/Camera/CameraRigManager.h"

namespace varnel {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kGroundedState = "GroundedFSM";
constexpr float kCameraTurnMultiplier = 5;

Event<Vec3>& PlayerPositionSet() {
    return Service<Event<Vec3>>();
}

} // namespace

VARNEL_REGISTER(SpawnEntityMissionStep)
VARNEL_REGISTER(DespawnEntityMissionStep)
VARNEL_REGISTER(SetEntityPositionMissionStep)
VARNEL_REGISTER(SetPlayerPositionMissionStep)

bool SpawnEntityMissionStep::StartStep() {
    MissionStep::StartStep();
    if (EntitiesToSpawn.empty())
        Log::Warning("SpawnEntityMissionStep: No entities to spawn");
    else
        EntitySpawnUtility::SpawnEntities(EntitiesToSpawn);
    return true;
}

bool DespawnEntityMissionStep::StartStep() {
    MissionStep::StartStep();
    for (const std::string& id : NPCsToDespawn)
        EntityManager::Instance().RemoveEntity(id, true);
    return true;
}

bool SetEntityPositionMissionStep::StartStep() {
    LocationBasedMissionStep::StartStep();
    if (NPCId.empty()) {
        Log::Error("SetNPCPositionMissionStep: NPCId is empty");
        return false;
    }
    EntityManager& registry = EntityManager::Instance();
    if (!registry.HasEntity(NPCId)) {
        Log::Error("SetNPCPositionMissionStep: Character with ID '{}' not found in NPCManager", NPCId);
        return false;
    }
    const Handle<CinematicsCharacter> character = registry.GetNPC(NPCId);
    if (!character) {
        Log::Error("SetNPCPositionMissionStep: Character with ID '{}' is null in NPCManager", NPCId);
        return false;
    }
    Place(*character);
    return true;
}

void SetEntityPositionMissionStep::Place(CinematicsCharacter& character) const {
    character.Owner().SetPositionAndRotation(Location, AngleAxis(Rotation, kUp));
    if (!PlayAnimation)
        return;
    const varnel::AnimationAsset* record = AnimationAsset.ID().empty() ? nullptr : AnimationAsset.Asset();
    if (!record) {
        Log::Warning("SetNPCPositionMissionStep: PlayAnimation is true but no valid animation asset provided for NPC "
                     "'{}'",
                     NPCId);
        return;
    }
    character.PlayAnimation(record->AnimationTransition());
    Log::Info("SetNPCPositionMissionStep: Playing animation '{}' for NPC '{}'", record->DisplayName(), NPCId);
}

Event<Vec3>& SetPlayerPositionMissionStep::OnPlayerPositionSet() {
    return PlayerPositionSet();
}

Vec3 SetPlayerPositionMissionStep::Direction() const {
    const Vec3 horizontal = YawDirection(HorizontalAngle);
    return AngleAxis(VerticalAngle, Cross(horizontal, kUp)) * horizontal;
}

bool SetPlayerPositionMissionStep::StartStep() {
    LocationBasedMissionStep::StartStep();
    SetLocation();
    return true;
}

void SetPlayerPositionMissionStep::SetLocation() {
    m_player = Scenes().FindWithTag(kPlayerTag);
    if (!m_player) {
        Log::Error("Player object is not assigned.");
        return;
    }
    if (const Handle<GraphOwner> graph = m_player->GetComponent<GraphOwner>())
        graph->TriggerState(kGroundedState);
    if (const Handle<Rigidbody> body = m_player->GetComponent<Rigidbody>())
        body->SetVelocity(kZero);
    m_player->SetPositionAndRotation(Location, LookRotation(Direction()));
    PlayerPositionSet().Raise(m_player->Position());
}

void SetPlayerPositionMissionStep::UpdateStep() {
    if (!m_player) {
        Log::Warning("SetPlayerPositionMissionStep: no player to place; the step completes");
        CompleteStep();
        return;
    }
    const bool hasTurned = CameraRigManager::Instance().LookTowardsDirection(Direction(), Time::Delta(), false,
                                                                             kCameraTurnMultiplier, Vec2(0));
    if (hasTurned || ElapsedTime() >= kLongestTurn) {
        Log::Info("SetPlayerPosition Mission Step Complete");
        CompleteStep();
    }
}

} // namespace varnel
