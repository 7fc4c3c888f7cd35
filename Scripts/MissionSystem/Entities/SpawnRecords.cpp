/*
 * Reading a record fills its fields first and then checks character names, so that a wrong name is
 * reported while content loads. The parse helpers turn the stored text into enum values on each
 * call and replace unknown names with a fallback. Spawning an enemy goes through the shared enemy
 * configuration, which makes it, and the record then places it.
 */
#include "Scripts/MissionSystem/Entities/SpawnRecords.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Objects/ContentReader.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"

namespace varnel {
namespace {

constexpr float kDirectionLength = 10;

/// Characters are named by CharacterID; an empty type is left to the spawner, which reports it.
void CheckCharacterType(const std::string& type, ContentReader& reader) {
    if (!type.empty() && !ParseEnum<CharacterID>(type))
        reader.Error("Type", fmt::format("no character is named \"{}\"", type));
}

} // namespace

void EntityToSpawn::ReadJson(const Json& json, ContentReader& reader) {
    reader.ReadRecord(*this, json);
    // Type is checked only for NPCs, since an object's Type is a template id and would not parse
    // as a CharacterID.
    if (EntityType == varnel::EntityType::NPC)
        CheckCharacterType(Type, reader);
}

void NPCToSpawn::ReadJson(const Json& json, ContentReader& reader) {
    reader.ReadRecord(*this, json);
    CheckCharacterType(Type, reader);
}

Vec3 YawDirection(float yawDegrees) {
    return AngleAxis(yawDegrees, kUp) * kForward * kDirectionLength;
}

CharacterID NPCToSpawn::ParsedType() const {
    return ParseEnum<CharacterID>(Type).value_or(CharacterID::INVALID);
}

GenericAnimationName NPCToSpawn::ParsedAnimationName() const {
    return ParseEnum<GenericAnimationName>(AnimationID).value_or(GenericAnimationName::Idle);
}

Handle<Enemy> SpawnPointData::Spawn() const {
    const Handle<Enemy> enemy =
        EnemySpawnConfigSO::Instance().Spawn(CombatType, CharacterAsset, WeaponAsset, WeaponHand);
    if (!enemy)
        return nullptr;
    // Only the position is applied; Angle does not turn the enemy.
    enemy->Owner().SetPosition(Position);
    Log::Info("Spawned enemy {} at {}", enemy->Owner().Name(), Position);
    return enemy;
}

} // namespace varnel
