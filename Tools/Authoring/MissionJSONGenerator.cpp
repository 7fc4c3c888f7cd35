/*
 * Turns a mission sequence into a JSON document with one record per step. Control runs from
 * GenerateJSONFromMissionSequence through CreateMissionJSON to CreateMissionStepJSON, which finds
 * the step's class by dynamic_cast and picks the builder for it. A step of unknown kind is dropped
 * and the rest go on, but an exception from a builder gives up the whole mission. Only the
 * outermost method catches it, so direct callers of the other two must be ready for one.
 */
#include "Tools/Authoring/MissionJSONGenerator.h"

#include "Scripts/Core/Assets/AssetRecords.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Steps/CinematicsMissionStep.h"
#include "Scripts/MissionSystem/Steps/CombatMissionStep.h"
#include "Scripts/MissionSystem/Steps/CutsceneSequenceMissionStep.h"
#include "Scripts/MissionSystem/Steps/DialogueMissionStep.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/MissionSystem/Steps/PlacementSteps.h"
#include "Scripts/MissionSystem/Steps/TargetSteps.h"

#include <stdexcept>

namespace varnel {
namespace {

constexpr int kIndent = 2;

Json Triple(Vec3 value) {
    return Json::Array{value.x, value.y, value.z};
}

Json Point(Vec3 value) {
    return Json::Members{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

Json Typed(std::string_view type) {
    // A default Json is null, and the first Set makes it an object. Setting the type here, before
    // the caller adds its own keys, puts it first in the record.
    Json json;
    json.Set("type", type);
    return json;
}

Json CombatJSON(const CombatMissionStep& step) {
    Json positions = Json::Array{};
    // Each location gives one entry in the step's order, even when it has no spawn points. The
    // entry carries only those points.
    for (const CombatLocationData& location : step.Locations) {
        Json spawnPoints = Json::Array{};
        for (const SpawnPointData& point : location.EnemySpawnPoints)
            spawnPoints.Push(Json::Members{{"position", Triple(point.Position)},
                                           {"angle", point.Angle},
                                           {"enemyType", EnumName(point.CombatType)}});
        positions.Push(Json::Members{{"spawnPoints", std::move(spawnPoints)}});
    }
    Json json = Typed("combat");
    json.Set("stealth", step.IsStealth);
    json.Set("positions", std::move(positions));
    return json;
}

Json SpawnEntityJSON(const SpawnEntityMissionStep& step) {
    Json npcs = Json::Array{};
    Json objects = Json::Array{};
    for (const EntityToSpawn& entity : step.EntitiesToSpawn) {
        // One list is split in two by entity type, each keeping the order of the original. The
        // same Type field is written as "type" for an NPC and as "assetId" for an object, and an
        // entity of another type is left out.
        if (entity.EntityType == EntityType::NPC)
            // The default animation is not part of the format.
            npcs.Push(Json::Members{{"type", entity.Type},
                                    {"id", entity.ID},
                                    {"position", Point(entity.Position)},
                                    {"rotation", entity.Rotation},
                                    {"animationId", Json()}});
        else if (entity.EntityType == EntityType::Object)
            objects.Push(Json::Members{{"id", entity.ID},
                                       {"assetId", entity.Type},
                                       {"position", Point(entity.Position)},
                                       {"rotation", entity.Rotation}});
    }
    Json json = Typed("spawnentity");
    json.Set("npcsToSpawn", std::move(npcs));
    json.Set("objectsToSpawn", std::move(objects));
    return json;
}

Json InteractJSON(const InteractMissionStep& step) {
    Json json = Typed("interact");
    json.Set("targetId", step.TargetID);
    json.Set("interactionRadius", step.InteractionRadius);
    return json;
}

Json DialogueJSON(const DialogueMissionStep& step) {
    // The mapper stays null when the step maps nobody, so the output has null there and not an
    // empty object.
    Json mapper;
    if (!step.NPCIDMapper.empty()) {
        mapper = Json::Members{};
        for (const auto& [id, dialogueId] : step.NPCIDMapper)
            mapper.Set(id, dialogueId);
    }
    Json lines;
    Json speakers;
    // The pointer is tested before IsValid is called on it. Without valid data both "dialogues"
    // and "npcIds" stay null, while valid data with no lines gives an empty array.
    if (const DialogueData* data = step.GetDialogueData(); data && data->IsValid()) {
        lines = Json::Array{};
        for (const Dialogue& line : data->Dialogues)
            lines.Push(Json::Members{{"npcId", line.NPCID}, {"text", line.Text}});
        speakers = Json::Array{};
        for (const std::string& id : data->NPCIDs)
            speakers.Push(id);
    }
    Json json = Typed("dialogue");
    json.Set("dialogueId", step.DialogueID);
    json.Set("npcIdMapper", std::move(mapper));
    json.Set("dialogues", std::move(lines));
    json.Set("npcIds", std::move(speakers));
    return json;
}

/// The scene that the step plays: its asset reference when that leads to a scene, else its library entry's name.
std::string PlayedCinematic(const CinematicsMissionStep& step) {
    const Handle<CinematicsDataSO> played = step.GetCinematicsDataFromAssetDatabase();
    // The order of the tests matters: the asset is looked up only for a non-empty id, and
    // dereferenced only once it is known to exist. The last test compares scenes, so a reference
    // whose asset holds a different scene from the one the step plays is passed over for the enum
    // name.
    const bool playsReference = !step.CinematicAssetRef.ID().empty() && step.CinematicAssetRef.Asset() &&
                                step.CinematicAssetRef.Asset()->CinematicData().As<CinematicsDataSO>() == played;
    return playsReference ? step.CinematicAssetRef.ID() : std::string(EnumName(step.CinematicsID));
}

Json CinematicsJSON(const CinematicsMissionStep& step) {
    // This type name has a capital letter while those of the other steps are all lower case, so a
    // reader that compares types exactly must expect it.
    Json json = Typed("Cinematics");
    json.Set("cinematicsId", PlayedCinematic(step));
    json.Set("position", Triple(step.Location));
    return json;
}

Json CutsceneJSON(const CutsceneSequenceMissionStep& step) {
    Json ids = Json::Array{};
    for (std::size_t i = 0; i < step.CutsceneDataList.size(); ++i) {
        const std::string& id = step.CutsceneDataList[i].CutsceneAssetRef.ID();
        // A cutscene without an id stops the export, since dropping it would silently shorten the
        // sequence. The index counts from 0, so the third entry is reported as cutscene 2.
        if (id.empty())
            throw std::runtime_error(fmt::format("cutscene {} of the sequence names no cutscene", i));
        ids.Push(id);
    }
    Json json = Typed("cutscenesequence");
    json.Set("ids", std::move(ids));
    json.Set("position", Triple(step.Location));
    json.Set("rotation", Triple(step.Rotation));
    return json;
}

Json ChaseJSON(const ChaseMissionStep& step) {
    // No waypoints are written as null, not as [].
    Json waypoints;
    if (!step.Waypoints.empty()) {
        waypoints = Json::Array{};
        for (const Vec3& point : step.Waypoints)
            waypoints.Push(Triple(point));
    }
    Json json = Typed("chase");
    json.Set("targetEntityId", step.TargetEntityID);
    json.Set("chaseCompletionDistance", step.ChaseCompletionDistance);
    json.Set("maxChaseDistance", step.MaxChaseDistance);
    json.Set("showTargetIndicator", step.ShowTargetIndicator);
    json.Set("failIfTargetDestroyed", step.FailIfTargetDestroyed);
    json.Set("completeIfTargetDestroyed", step.CompleteIfTargetDestroyed);
    json.Set("waypoints", std::move(waypoints));
    json.Set("movementSpeed", step.MovementSpeed);
    json.Set("waypointReachDistance", step.WaypointReachDistance);
    json.Set("loopWaypoints", step.LoopWaypoints);
    // The chase step always waits for its start; the format keeps the key.
    json.Set("startMovementImmediately", false);
    json.Set("teleportToFirstWaypoint", step.TeleportToFirstWaypoint);
    return json;
}

} // namespace

std::optional<std::string> MissionJSONGenerator::GenerateJSONFromMissionSequence(const MissionSequence& sequence) {
    try {
        // Building and dumping both happen inside the try, so the caller gets either the complete
        // text or nothing.
        return CreateMissionJSON(sequence).Dump(kIndent);
    } catch (const std::exception& error) {
        Log::Error("Error generating JSON: {}", error.what());
        return std::nullopt;
    }
}

Json MissionJSONGenerator::CreateMissionJSON(const MissionSequence& sequence) {
    // Null steps and steps of unknown kind leave no gap, so a position in "steps" need not match
    // the one in Missions(): of four entries with a null second and an unknown third, the fourth
    // becomes record 1, counting from 0.
    Json steps = Json::Array{};
    for (const std::unique_ptr<MissionStep>& step : sequence.Missions())
        if (step)
            if (std::optional<Json> json = CreateMissionStepJSON(*step))
                steps.Push(std::move(*json));
    Json json;
    // The id is the same for every mission, so exported missions cannot be told apart by it.
    json.Set("id", 1);
    json.Set("name", sequence.Title);
    json.Set("description", sequence.Description);
    json.Set("steps", std::move(steps));
    return json;
}

std::optional<Json> MissionJSONGenerator::CreateMissionStepJSON(const MissionStep& step) {
    // A dynamic_cast also accepts classes derived from the one it names, and the first match wins.
    // A new step kind that derives from one tested here needs its own test above that one, or it
    // is written as its base.
    if (const auto* combat = dynamic_cast<const CombatMissionStep*>(&step))
        return CombatJSON(*combat);
    if (const auto* goTo = dynamic_cast<const GoToLocationMissionStep*>(&step)) {
        Json json = Typed("gotolocation");
        json.Set("position", Triple(goTo->Location));
        return json;
    }
    if (const auto* player = dynamic_cast<const SetPlayerPositionMissionStep*>(&step)) {
        Json json = Typed("setplayerposition");
        json.Set("position", Triple(player->Location));
        json.Set("horizontalAngle", player->HorizontalAngle);
        json.Set("verticalAngle", player->VerticalAngle);
        return json;
    }
    if (const auto* spawn = dynamic_cast<const SpawnEntityMissionStep*>(&step))
        return SpawnEntityJSON(*spawn);
    if (const auto* interact = dynamic_cast<const InteractMissionStep*>(&step))
        return InteractJSON(*interact);
    if (const auto* dialogue = dynamic_cast<const DialogueMissionStep*>(&step))
        return DialogueJSON(*dialogue);
    if (const auto* cinematics = dynamic_cast<const CinematicsMissionStep*>(&step))
        return CinematicsJSON(*cinematics);
    if (const auto* cutscene = dynamic_cast<const CutsceneSequenceMissionStep*>(&step))
        return CutsceneJSON(*cutscene);
    if (const auto* chase = dynamic_cast<const ChaseMissionStep*>(&step))
        return ChaseJSON(*chase);
    // The record holds the type alone; nothing about what is despawned goes into it.
    if (dynamic_cast<const DespawnEntityMissionStep*>(&step))
        return Typed("despawnnpc");
    // An empty result, not an exception, lets CreateMissionJSON carry on with the remaining steps.
    Log::Warning("Unknown mission step type: {}", step.ClassName());
    return std::nullopt;
}

} // namespace varnel
