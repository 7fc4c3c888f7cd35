/*
 * Plays an authored cinematic scene as one mission step. StartStep clones the scene's cinematics
 * and the step's own post cinematics into one chain, gathers the player, NPCs and objects under a
 * temporary root, and starts the chain, or leaves that to UpdateStep until the player is in the
 * cinematics state. UpdateStep runs the chain group by group, with WaitForAllCinematicsFinished
 * markers as the borders, and ends with a fade to black that leads to CompleteStep. CompleteStep
 * and CancelStep share RestoreWorld, which relies on the parents noted during placement.
 */
#include "Scripts/MissionSystem/Steps/CinematicsMissionStep.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Objects/ContentReader.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/MissionSystem/Cinematics/DialogueCinematic.h"
#include "Scripts/MissionSystem/Cinematics/SimpleCinematics.h"
#include "Scripts/MissionSystem/Entities/EntitySpawnUtility.h"
#include "Scripts/MissionSystem/Steps/GameplayHUD.h"
#include "Scripts/Player/States/CinematicsState.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

#include <algorithm>
#include <ranges>

namespace varnel {

VARNEL_REGISTER(CinematicsMissionStep)

namespace {

constexpr std::string_view kPlayerTag = "Player";

bool IsMarker(const Cinematic& cinematic) {
    return dynamic_cast<const WaitForAllCinematicsFinished*>(&cinematic) != nullptr;
}

Handle<SceneObject> DialogueCamera() {
    const Handle<TransformVariable> variable = ScriptableVariableHolder::Instance().DialogueCameraVariable;
    return variable ? variable->Existing() : Handle<SceneObject>();
}

} // namespace

std::string CinematicsMissionStep::GetCinematicsDisplayName() const {
    if (!CinematicAssetRef.ID().empty() && CinematicAssetRef.Asset())
        return CinematicAssetRef.ID();
    return std::string(EnumName(CinematicsID));
}

Handle<CinematicsDataSO> CinematicsMissionStep::GetCinematicsDataFromAssetDatabase() const {
    // The asset reference wins. If it is empty, resolves to nothing or holds data of another type,
    // the lookup falls back to the library entry for CinematicsID, and with neither the handle is
    // empty.
    if (!CinematicAssetRef.ID().empty())
        if (const CinematicAsset* record = CinematicAssetRef.Asset())
            if (const Handle<CinematicsDataSO> data = record->CinematicData().As<CinematicsDataSO>())
                return data;
    if (const Handle<CinematicsContainerSO> library = CinematicsContainerSO::TryInstance())
        if (const Handle<CinematicsDataSO>* entry = library->CinematicsData.Find(CinematicsID))
            return *entry;
    return {};
}

// Remapping works on the step's own copies, never on the authored scene.

const CinematicsMissionStep::EntityDataRemap* CinematicsMissionStep::FindRemap(std::string_view id) const {
    if (!UseRemapper)
        return nullptr;
    // The first entry with the ID decides: if it has no NewEntityData the result is null, even
    // when a later entry for the same ID has some.
    for (const EntityDataRemap& remap : EntityDataRemaps)
        if (remap.OriginalEntityID == id)
            return remap.NewEntityData ? &remap : nullptr;
    return nullptr;
}

void CinematicsMissionStep::Remap(Cinematic& cinematic) const {
    const EntityDataRemap* remap = FindRemap(cinematic.EntityID());
    if (!remap)
        return;
    // The id that the cinematic acts on is the one replaced, whether it comes from its record or its NPCID.
    if (cinematic.EntityData && !cinematic.EntityData->ID.empty())
        cinematic.EntityData->ID = remap->NewEntityData->ID;
    else
        cinematic.NPCID = remap->NewEntityData->ID;
}

const CinematicsDataSO* CinematicsMissionStep::GetRemappedCinematicsData() {
    const Handle<CinematicsDataSO> data = GetCinematicsDataFromAssetDatabase();
    if (!UseRemapper || !data)
        return data.Get();
    // Built once and kept until ClearRemapped, so that the pointers and spans handed out by the
    // getters refer to the same copy during a run.
    if (m_remappedCinematicsData)
        return m_remappedCinematicsData.get();
    m_remappedCinematicsData = data->Clone();
    for (const std::unique_ptr<Cinematic>& cinematic : m_remappedCinematicsData->Cinematics)
        if (cinematic)
            Remap(*cinematic);
    // An entity record is replaced whole, with its type, position and rotation, whereas a
    // cinematic only has its ID exchanged.
    for (EntityToSpawn& record : m_remappedCinematicsData->EntitiesToUse)
        if (const EntityDataRemap* remap = FindRemap(record.ID))
            record = *remap->NewEntityData;
    return m_remappedCinematicsData.get();
}

std::span<const std::unique_ptr<Cinematic>> CinematicsMissionStep::GetRemappedPostCinematics() {
    if (!UseRemapper)
        return PostCinematics;
    // The optional tells "not built yet" from "built and empty", so a step without post cinematics
    // does not rebuild the list on each call.
    if (!m_remappedPostCinematics) {
        m_remappedPostCinematics.emplace();
        for (const std::unique_ptr<Cinematic>& cinematic : PostCinematics) {
            m_remappedPostCinematics->push_back(cinematic ? CloneOf(*cinematic) : nullptr);
            if (cinematic)
                Remap(*m_remappedPostCinematics->back());
        }
    }
    return *m_remappedPostCinematics;
}

std::vector<EntityToSpawn> CinematicsMissionStep::GetRemappedEntitiesToUse() {
    const CinematicsDataSO* data = GetRemappedCinematicsData();
    return data ? data->GetAllEntities() : std::vector<EntityToSpawn>();
}

std::vector<NPCToSpawn> CinematicsMissionStep::GetRemappedNPCsToUse() {
    const CinematicsDataSO* data = GetRemappedCinematicsData();
    return data ? data->NPCsToUse : std::vector<NPCToSpawn>();
}

std::span<const std::unique_ptr<Cinematic>> CinematicsMissionStep::GetRemappedCinematics() {
    const CinematicsDataSO* data = GetRemappedCinematicsData();
    return data ? std::span<const std::unique_ptr<Cinematic>>(data->Cinematics)
                : std::span<const std::unique_ptr<Cinematic>>();
}

// Invalidates what the getters returned while remapping was on. The next run clones the authored
// scene afresh.
void CinematicsMissionStep::ClearRemapped() {
    m_remappedCinematicsData.reset();
    m_remappedPostCinematics.reset();
}

// Null entries are dropped here, which is why HasCinematicAfter and StartNextCinematic dereference
// the chain's elements unchecked.
void CinematicsMissionStep::AddClones(std::span<const std::unique_ptr<Cinematic>> cinematics) {
    for (const std::unique_ptr<Cinematic>& cinematic : cinematics)
        if (cinematic)
            m_combinedCinematics.push_back(CloneOf(*cinematic));
}

void CinematicsMissionStep::OnLoaded(ContentReader& reader) {
    MissionStep::OnLoaded(reader);
    reader.Defer([this](ContentReader& later) {
        if (!GetCinematicsDataFromAssetDatabase())
            later.Error(CinematicAssetRef.ID().empty() ? "CinematicsID" : "CinematicAssetRef",
                        fmt::format("no cinematic scene for {}", GetCinematicsDisplayName()));
    });
}

// Start

bool CinematicsMissionStep::StartStep() {
    MissionStep::StartStep();
    m_combinedCinematics.clear();
    m_activeCinematics.clear();
    m_entities.clear();
    m_currentCinematicIndex = 0;
    m_isWaitingForPlayer = false;
    m_isCompletingStep = false;
    m_hasPlacedEntities = false;
    const CinematicsDataSO* data = GetRemappedCinematicsData();
    // Nothing has been placed yet. With an empty chain the next UpdateStep goes straight to
    // BeginClosing, and RestoreWorld then finds nothing to undo.
    if (!data) {
        Log::Error("CinematicsMissionStep: No cinematics data found for {}", GetCinematicsDisplayName());
        return false;
    }
    AddClones(data->Cinematics);
    // Appended to the same chain, so one index runs through both: three scene cinematics and two
    // post cinematics take positions 0 to 4.
    AddClones(GetRemappedPostCinematics());
    m_entities = data->GetAllEntities();
    m_player = Scenes().FindWithTag(kPlayerTag);
    ScreenFade::Instance().FadeOut({}, kFadeSeconds);
    SceneObject& root = Scenes().Create("Cinematics_" + GetCinematicsDisplayName());
    // Entity positions are local to this root. With Location (10, 0, 5) and no rotation, a record
    // at (1, 0, 2) stands at (11, 0, 7).
    root.SetPositionAndRotation(Location, Euler(Rotation));
    m_cinematicsParent = root;
    m_npcTransformsParent.clear();
    m_objectTransformsParent.clear();
    HideGameplayHUD();
    PlaceEntities();
    if (!m_isWaitingForPlayer)
        StartNextCinematic();
    return true;
}

void CinematicsMissionStep::PlaceEntities() {
    m_hasPlacedEntities = true;
    for (const EntityToSpawn& record : m_entities) {
        if (record.EntityType == EntityType::Object) {
            const Handle<SceneObject> object = EntitySpawnUtility::SpawnEntity(record);
            if (!object) {
                Log::Error("Failed to spawn object entity {} in cinematics", record.ID);
                continue;
            }
            if (object->GetComponent<ObjectEntity>())
                Place(record, *object, m_objectTransformsParent);
            Log::Info("Successfully spawned object entity {} in cinematics", record.ID);
        } else if (record.ID == kPlayerEntityID) {
            PlacePlayer();
            if (m_player)
                Place(record, *m_player, m_npcTransformsParent);
        } else if (const Handle<CinematicsCharacter> npc =
                       EntitySpawnUtility::SpawnNPC({.Type = record.Type,
                                                     .ID = record.ID,
                                                     .Position = record.Position,
                                                     .Rotation = record.Rotation})) {
            Place(record, npc->Owner(), m_npcTransformsParent);
        }
    }
}

// Borrows the player's existing object instead of spawning one: it gains a CinematicsCharacter,
// its state graph gets the enter event and it is registered under the player's entity ID.
// RestoreWorld takes these back.
void CinematicsMissionStep::PlacePlayer() {
    if (!m_player) {
        Log::Error("CinematicsMissionStep: no player to place in {}", GetCinematicsDisplayName());
        return;
    }
    auto& character = m_player->AddComponent<CinematicsCharacter>();
    character.SetID(std::string(kPlayerEntityID));
    m_playerCharacter = character;
    SendPlayerEvent(CinematicsState::kEnterEvent);
    EntityManager::Instance().AddNPC(kPlayerEntityID, character);
    m_isWaitingForPlayer = true;
}

void CinematicsMissionStep::Place(const EntityToSpawn& record, SceneObject& entity,
                                  OrderedMap<std::string, Handle<SceneObject>>& parents) {
    // Noted before the move, since afterwards Parent would give the scene root and RestoreWorld
    // could not return the entity.
    parents[record.ID] = entity.Parent();
    entity.SetParent(m_cinematicsParent, true);
    entity.SetLocalPosition(record.Position);
    entity.SetLocalRotation(AngleAxis(record.Rotation, kUp));
}

void CinematicsMissionStep::SendPlayerEvent(std::string_view name) const {
    if (m_player)
        if (const Handle<GraphOwner> graph = m_player->GetComponent<GraphOwner>())
            graph->SendEvent(std::string(name));
    Log::Info("{}", name);
}

// The chain

bool CinematicsMissionStep::HasCinematicAfter(std::size_t index) const {
    // The caller passes an index that already points past the current cinematic. In [dialogue,
    // marker, camera] the search starts at 1 and finds the camera; in [dialogue, marker] it finds
    // only a marker, so the answer is false.
    return std::ranges::any_of(m_combinedCinematics | std::views::drop(index),
                               [](const std::unique_ptr<Cinematic>& cinematic) { return !IsMarker(*cinematic); });
}

// Starts cinematics side by side until a marker is met while some are running. In [A, B, marker,
// C] the first call starts A and B and returns with the index at 3; when both are done, UpdateStep
// calls again and C starts. A marker with nothing running before it is skipped.
void CinematicsMissionStep::StartNextCinematic() {
    while (m_currentCinematicIndex < m_combinedCinematics.size()) {
        Cinematic& cinematic = *m_combinedCinematics[m_currentCinematicIndex++];
        if (IsMarker(cinematic)) {
            if (!m_activeCinematics.empty())
                return;
            continue;
        }
        cinematic.CinematicsParent = m_cinematicsParent;
        // Set before the dialogue starts. The last cinematic needs no fade-in, because
        // BeginClosing goes to black after it.
        if (auto* dialogue = dynamic_cast<DialogueCinematic*>(&cinematic))
            dialogue->FadesInAfterwards = HasCinematicAfter(m_currentCinematicIndex);
        cinematic.StartStep();
        m_activeCinematics.push_back(&cinematic);
    }
}

void CinematicsMissionStep::UpdateStep() {
    if (m_isWaitingForPlayer) {
        // A player destroyed while the step waits would never reach the state, so the step closes
        // instead of waiting on.
        if (!m_player) {
            Log::Error("CinematicsMissionStep: the player is gone; {} ends", GetCinematicsDisplayName());
            m_isWaitingForPlayer = false;
            return BeginClosing();
        }
        const Handle<StringVariable> state = ScriptableVariableHolder::Instance().CurrentPlayerState;
        if (!state || state->Value() != StaticVariables::CinematicsStateName) {
            Log::Info("Waiting for player to be in cinematics state");
            return;
        }
        m_isWaitingForPlayer = false;
        StartNextCinematic();
    }
    if (m_isCompletingStep || IsStepComplete())
        return;
    // Goes backwards so that erasing entry i moves only entries already visited. Of three, erasing
    // 1 shifts 2 into its place, and 0 comes next.
    for (std::size_t i = m_activeCinematics.size(); i-- > 0;) {
        Cinematic* cinematic = m_activeCinematics[i];
        if (!cinematic->IsStepComplete())
            cinematic->UpdateStep();
        if (cinematic->IsStepComplete())
            m_activeCinematics.erase(m_activeCinematics.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!m_activeCinematics.empty())
        return;
    if (m_currentCinematicIndex < m_combinedCinematics.size())
        return StartNextCinematic();
    BeginClosing();
}

void CinematicsMissionStep::BeginClosing() {
    if (std::exchange(m_isCompletingStep, true))
        return;
    ScreenFade::Instance().FadeToBlack([this](bool) { CompleteStep(); }, kFadeSeconds, true);
}

// The end

bool CinematicsMissionStep::CompleteStep() {
    // The world is put back first, behind the black screen, and the base step completes last, so
    // the sequence does not move on while this scene still stands.
    RestoreWorld();
    ClearRemapped();
    return MissionStep::CompleteStep();
}

void CinematicsMissionStep::CancelStep() {
    for (Cinematic* cinematic : std::exchange(m_activeCinematics, {}))
        cinematic->CancelStep();
    RestoreWorld();
    ClearRemapped();
}

void CinematicsMissionStep::RestoreWorld() {
    // Taking the flag makes this work once for each placement: a second call, or one after a
    // StartStep that found no data, changes nothing and leaves the HUD alone.
    if (!std::exchange(m_hasPlacedEntities, false))
        return;
    EntityManager& entities = EntityManager::Instance();
    for (const EntityToSpawn& record : m_entities) {
        const bool isObject = record.EntityType == EntityType::Object;
        auto& parents = isObject ? m_objectTransformsParent : m_npcTransformsParent;
        const Handle<SceneObject>* parent = parents.Find(record.ID);
        Handle<SceneObject> entity = m_player;
        if (record.ID != kPlayerEntityID) {
            const Handle<SpawnableEntity> registered =
                entities.HasEntity(record.ID) ? entities.GetEntity(record.ID) : Handle<SpawnableEntity>();
            entity = registered ? Handle<SceneObject>(registered->Owner()) : Handle<SceneObject>();
        }
        // Entities leave the root before it is destroyed below, so that those which stay are not
        // lost with it. No parent was noted for an entity that failed to spawn.
        if (entity && parent)
            entity->SetParent(*parent, true);
        if (isObject)
            continue;
        if (record.ID == kPlayerEntityID) {
            // Called with false where NPCs get true, as the player's object has to live on; only
            // the component added by PlacePlayer is destroyed.
            entities.RemoveEntity(kPlayerEntityID, false);
            if (m_playerCharacter)
                m_playerCharacter->Destroy();
            SendPlayerEvent(CinematicsState::kCompleteEvent);
        } else if (RemoveEntitiesOnComplete) {
            entities.RemoveEntity(record.ID, true);
        }
    }
    // A camera cinematic cut short leaves the dialogue camera under the root; it must outlive the scene.
    if (const Handle<SceneObject> camera = DialogueCamera()) {
        if (m_cinematicsParent && camera->Parent().Id() == m_cinematicsParent.Id())
            camera->SetParent(nullptr, true);
        camera->SetActive(false);
    }
    if (m_cinematicsParent)
        m_cinematicsParent->Destroy();
    m_cinematicsParent = {};
    m_activeCinematics.clear();
    ShowGameplayHUD();
}

} // namespace varnel
