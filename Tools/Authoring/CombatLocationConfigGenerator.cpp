/*
 * Reads fight locations from a tree of scene objects and writes them as JSON under outputPath.
 * Collect only reads the tree and can be used without writing, while GenerateCombatLocationConfig
 * adds the file and the log lines.
 */
#include "Tools/Authoring/CombatLocationConfigGenerator.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Rotation.h"
#include "Tools/Authoring/AuthoringWorld.h"

namespace varnel {
namespace {

constexpr int kIndent = 2;
constexpr float kFullTurn = 360;

float Rounded(float value) {
    return static_cast<float>(RoundToInt(value));
}

Json RoundedPosition(Vec3 position) {
    return Json::Array{Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

float Yaw(const SceneObject& object) {
    // std::fmod keeps the sign of its input, hence the added turn: -90 gives 270, and 450 gives
    // 90. Rounding comes later, so 359.7 is written as 360, not 0.
    const float yaw = std::fmod(EulerAngles(object.Rotation()).y, kFullTurn);
    return yaw < 0 ? yaw + kFullTurn : yaw;
}

Json Location(const SceneObject& location) {
    // A location without a "Spawn Points" child is still listed, with an empty array.
    Json spawnPoints = Json::Array{};
    if (const Handle<SceneObject> points = location.Find("Spawn Points"))
        for (const std::unique_ptr<SceneObject>& point : points->Children())
            spawnPoints.Push(
                Json::Members{{"position", RoundedPosition(point->Position())}, {"angle", Rounded(Yaw(*point))}});
    return Json::Members{{"position", RoundedPosition(location.Position())}, {"spawnPoints", std::move(spawnPoints)}};
}

} // namespace

Json CombatLocationConfigGenerator::Collect(const SceneObject& root) {
    Json locations = Json::Array{};
    for (const std::unique_ptr<SceneObject>& child : root.Children())
        locations.Push(Location(*child));
    return Json::Members{{"locations", std::move(locations)}};
}

bool CombatLocationConfigGenerator::GenerateCombatLocationConfig(const SceneObject& root) const {
    const Json config = Collect(root);
    const std::filesystem::path path = outputPath / outputFileName;
    // WriteExport has already logged the reason, so nothing more is said here.
    if (!WriteExport(path, config.Dump(kIndent)))
        return false;
    Log::Info("Combat location config generated successfully at: {}", path.string());
    Log::Info("Generated {} locations with spawn points", config["locations"].AsArray().size());
    return true;
}

} // namespace varnel
