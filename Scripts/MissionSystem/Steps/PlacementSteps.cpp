/*
 * Puts entities and the player where a mission needs them. Spawning, despawning and placing an
 * entity do their work within StartStep. Placing the player takes longer: SetLocation starts a
 * grapple dash or stands the player on the ground, then UpdateStep turns the camera each frame
 * until the player part is done and the camera has reached Direction, or until kLongestTurn has
 * passed. m_startedFadeOut and m_fadeOutComplete carry the player part's progress between these
 * calls.
 */
#include "Scripts/MissionSystem/Steps/PlacementSteps.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/AssetRecords.h"
#include "Scripts/MissionSystem/Entities/EntitySpawnUtility.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/States/FSMHandler.h"
#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"
#include "Scripts/Player/Traversal/TraversalStates.h"

namespace varnel {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kGroundedState = "GroundedFSM";
constexpr float kCameraTurnMultiplier = 5;
constexpr float kGrappleSearchRadius = 1;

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
    // The log tells three cases apart: no id, an id that is not registered, and a registered id
    // without a character. Each returns false before anything is moved.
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
    // Placed first, so a missing animation costs only the animation. Rotation is a single angle
    // about the up axis.
    character.Owner().SetPositionAndRotation(Location, AngleAxis(Rotation, kUp));
    if (!PlayAnimation)
        return;
    // The member AnimationAsset hides the type of that name, so the type is written with its
    // namespace.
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

// Takes the heading from HorizontalAngle and tilts it about the axis at right angles to both
// heading and up. A VerticalAngle of 0 leaves the heading unchanged.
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
    if (const Handle<GrapplePoint> grapplePoint = GrapplePointAtLocation())
        HangOn(*grapplePoint);
    else
        StandOnGround();
    // On the grapple path this is raised right after PlayDash, before UpdateStep has checked for
    // the grapple state.
    PlayerPositionSet().Raise(m_player->Position());
}

Handle<GrapplePoint> SetPlayerPositionMissionStep::GrapplePointAtLocation() const {
    const Handle<GrapplePointDetectorSO> detector = GrapplePointDetectorSO::Instance();
    if (!detector)
        return nullptr;
    // Two slots are enough to tell one hit from several; with several, the first is still used.
    std::array<Handle<Collider>, 2> found;
    const int count = Physics::OverlapSphere(Location, kGrappleSearchRadius, found, detector->GetLayerMask());
    if (count == 0)
        return nullptr;
    if (count > 1)
        Log::Error("Multiple grapple points found");
    const Handle<GrapplePoint> grapplePoint = found[0]->Owner().GetComponent<GrapplePoint>();
    if (!grapplePoint)
        Log::Warning("SetPlayerPositionMissionStep: {} on the grapple layers carries no grapple point",
                     found[0]->Owner().Name());
    return grapplePoint;
}

// Does not set m_startedFadeOut, which is what keeps UpdateStep calling AwaitGrappleDash. The
// detector was already found by GrapplePointAtLocation, or this path would not be taken.
void SetPlayerPositionMissionStep::HangOn(GrapplePoint& grapplePoint) {
    m_player->SetPositionAndRotation(Location, LookRotation(Direction()));
    GrapplePointDetectorSO::Instance()->PlayDash(grapplePoint.Owner(), Location);
}

void SetPlayerPositionMissionStep::StandOnGround() {
    Log::Warning("No grapple point found");
    if (const Handle<GraphOwner> graph = m_player->GetComponent<GraphOwner>())
        graph->TriggerState(kGroundedState);
    // Stops the motion the player had, so it does not carry on from the new place.
    if (const Handle<Rigidbody> body = m_player->GetComponent<Rigidbody>())
        body->SetVelocity(kZero);
    m_player->SetPosition(Location);
    FadeToZero();
}

// Turns the player to Direction and marks the player part as begun and done in one call, so from
// then on only the camera can hold the step up.
void SetPlayerPositionMissionStep::FadeToZero() {
    m_startedFadeOut = true;
    if (m_player)
        m_player->SetRotation(LookRotation(Direction()));
    m_fadeOutComplete = true;
}

// Polled each frame: the grapple state ends the wait through FadeToZero, while another state or
// none is logged and checked again next frame.
void SetPlayerPositionMissionStep::AwaitGrappleDash() {
    const Handle<FSMHandler> states = FSMHandler::Existing();
    if (states && states->IsInState<GrapplePointMovementState>())
        return FadeToZero();
    const TypeInfo* current = states ? states->CurrentStateType() : nullptr;
    Log::Warning("Player is in {} state, expected {}", current ? current->Name() : std::string("no"),
                 GrapplePointMovementState::StaticTypeInfo().Name());
}

void SetPlayerPositionMissionStep::UpdateStep() {
    if (!m_player) {
        Log::Warning("SetPlayerPositionMissionStep: no player to place; the step completes");
        CompleteStep();
        return;
    }
    if (!m_startedFadeOut)
        AwaitGrappleDash();
    // The camera turns even while the dash is awaited. m_reached is overwritten each frame, so an
    // earlier hit does not count later.
    m_reached = CameraRigManager::Instance().LookTowardsDirection(Direction(), Time::Delta(), false,
                                                                  kCameraTurnMultiplier, Vec2(0));
    // Running out of time completes the step whichever part is unfinished, but only an unfinished
    // player part is logged as a warning.
    const bool outOfTime = ElapsedTime() >= kLongestTurn;
    if (!(m_fadeOutComplete && m_reached) && !outOfTime)
        return;
    if (!m_fadeOutComplete)
        Log::Warning("SetPlayerPositionMissionStep: the player did not reach the grapple point within {} s",
                     kLongestTurn);
    Log::Info("SetPlayerPosition Mission Step Complete");
    CompleteStep();
}

} // namespace varnel
