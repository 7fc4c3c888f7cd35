#include "Tools/Authoring/MissionJSONGenerator.h"

#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Steps/CombatMissionStep.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/MissionSystem/Steps/PlacementSteps.h"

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
    Json json;
    json.Set("type", type);
    return json;
}

Json CombatJSON(const CombatMissionStep& step) {
    Json positions = Json::Array{};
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

} // namespace

std::optional<std::string> MissionJSONGenerator::GenerateJSONFromMissionSequence(const MissionSequence& sequence) {
    try {
        return CreateMissionJSON(sequence).Dump(kIndent);
    } catch (const std::exception& error) {
        Log::Error("Error generating JSON: {}", error.what());
        return std::nullopt;
    }
}

Json MissionJSONGenerator::CreateMissionJSON(const MissionSequence& sequence) {
    Json steps = Json::Array{};
    for (const std::unique_ptr<MissionStep>& step : sequence.Missions())
        if (step)
            if (std::optional<Json> json = CreateMissionStepJSON(*step))
                steps.Push(std::move(*json));
    Json json;
    json.Set("id", 1);
    json.Set("name", sequence.Title);
    json.Set("description", sequence.Description);
    json.Set("steps", std::move(steps));
    return json;
}

std::optional<Json> MissionJSONGenerator::CreateMissionStepJSON(const MissionStep& step) {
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
    if (dynamic_cast<const DespawnEntityMissionStep*>(&step))
        return Typed("despawnnpc");
    Log::Warning("Unknown mission step type: {}", step.ClassName());
    return std::nullopt;
}

} // namespace varnel
