/*
 * Spawning runs in fixed steps: reject an empty id, look the id up in EntityManager, make and
 * place the object from a template, then register it. MakeCharacter and MakeObject do the making,
 * RegisterCharacter and RegisterObject the registering, and the single spawners join them with
 * their own steps between. The list spawners call the single ones record by record and leave out
 * absent results. The validators share none of these steps and neither spawn nor register; the
 * spawners do not call them.
 */
#include "Scripts/MissionSystem/Entities/EntitySpawnUtility.h"

#include "Engine/Math/Rotation.h"
#include "Scripts/Core/Assets/AssetRecords.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"

namespace varnel::EntitySpawnUtility {
namespace {

constexpr std::string_view kCharacterTemplate = "CinematicsCharacter";

// The format string is checked against the arguments at compile time, so text that exists only at
// run time has to be passed as an argument to "{}".
template <class... Args>
void Report(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(level, "EntitySpawnUtility: " + fmt::format(format, std::forward<Args>(args)...));
}

Quat Yaw(float degrees) {
    return AngleAxis(degrees, kUp);
}

Handle<SceneObject> SpawnTemplate(std::string_view templateID, Vec3 position, float yaw) {
    return GameAssetDatabase::Instance().SpawnAsset(templateID, position, Yaw(yaw));
}

// Works on any SpawnableEntity, so characters and objects get their id and pose the same way. The
// id must be set before registration, because the registering functions hand over the entity as it
// stands.
void Place(SpawnableEntity& entity, std::string_view id, Vec3 position, float yaw) {
    entity.Initialize(std::string(id));
    entity.Owner().SetPositionAndRotation(position, Yaw(yaw));
}

/// The character template, initialized, placed and dressed; absent after logging when it cannot be made.
Handle<CinematicsCharacter> MakeCharacter(std::string_view id, std::string_view model, Vec3 position, float yaw) {
    const Handle<SceneObject> object = SpawnTemplate(kCharacterTemplate, position, yaw);
    if (!object) {
        Report(LogLevel::Error, "Failed to spawn NPC '{}'", id);
        return nullptr;
    }
    // The character component has to be part of the template: unlike MakeObject, this function
    // adds none, and a template without it counts as a failure.
    const Handle<CinematicsCharacter> character = object->GetComponent<CinematicsCharacter>();
    if (!character) {
        Report(LogLevel::Error, "Spawned object for NPC '{}' does not have CinematicsCharacter component", id);
        // The object is already in the world here, and the caller gets no handle with which to
        // remove it.
        object->Destroy();
        return nullptr;
    }
    Place(*character, id, position, yaw);
    // A missing model does not fail the spawn. SetCharacterModel only logs, and the character is
    // returned and registered with the look of its template.
    SetCharacterModel(*character, model);
    return character;
}

// Takes over a finished character: on refusal its whole object is destroyed, so the handle passed
// in must not be used after an absent result.
Handle<CinematicsCharacter> RegisterCharacter(Handle<CinematicsCharacter> character, std::string_view id,
                                              std::string_view model) {
    if (!EntityManager::Instance().AddNPC(id, character)) {
        Report(LogLevel::Error, "Failed to add NPC '{}' to EntityManager", id);
        character->Owner().Destroy();
        return nullptr;
    }
    Report(LogLevel::Info, "Successfully spawned NPC '{}' of type '{}'", id, model);
    return character;
}

/// The template with an ObjectEntity, initialized and placed; absent after logging when it cannot be made.
Handle<ObjectEntity> MakeObject(std::string_view id, std::string_view templateID, Vec3 position, float yaw) {
    const Handle<SceneObject> object = SpawnTemplate(templateID, position, yaw);
    if (!object) {
        Report(LogLevel::Error, "Failed to spawn object '{}' with asset '{}'", id, templateID);
        return nullptr;
    }
    // A template needs no ObjectEntity of its own, since one is added when it is missing. The only
    // failure left in this function is the spawn itself.
    auto& entity = object->GetOrAddComponent<ObjectEntity>();
    Place(entity, id, position, yaw);
    return entity;
}

// Expects a present handle, as it is dereferenced when the registry refuses it. The object is then
// destroyed, as in RegisterCharacter.
Handle<ObjectEntity> RegisterObject(Handle<ObjectEntity> object, std::string_view id, std::string_view templateID) {
    if (!EntityManager::Instance().AddObject(id, object)) {
        Report(LogLevel::Error, "Failed to add object '{}' to EntityManager", id);
        object->Owner().Destroy();
        return nullptr;
    }
    Report(LogLevel::Info, "Successfully spawned object '{}' with asset '{}'", id, templateID);
    return object;
}

// Carries absence through: an absent entity gives an absent object, so results of a lookup or a
// registration can be passed in unchecked.
Handle<SceneObject> OwnerOf(Handle<SpawnableEntity> entity) {
    return entity ? Handle<SceneObject>(&entity->Owner()) : nullptr;
}

bool TemplateExists(std::string_view id) {
    return GameAssetDatabase::Instance().ContainsKey(id);
}

} // namespace

Handle<SceneObject> SpawnEntity(const EntityToSpawn& data) {
    if (data.ID.empty()) {
        Report(LogLevel::Error, "Entity ID cannot be null or empty");
        return nullptr;
    }
    EntityManager& registry = EntityManager::Instance();
    // This comes before any look at the kind or Type, so a record with a known id returns the
    // existing object even if the rest of the record differs from it. Nothing of the record is
    // applied to that object here.
    if (registry.HasEntity(data.ID)) {
        Report(LogLevel::Warning, "Entity with ID '{}' already exists", data.ID);
        return OwnerOf(registry.GetEntity(data.ID));
    }
    // Type means a character here and a template id below. The NPC branch returns before the check
    // for an empty Type, which therefore guards objects only.
    if (data.EntityType == EntityType::NPC) {
        const Handle<CinematicsCharacter> character = MakeCharacter(data.ID, data.Type, data.Position, data.Rotation);
        return character ? OwnerOf(RegisterCharacter(character, data.ID, data.Type)) : nullptr;
    }
    if (data.Type.empty()) {
        Report(LogLevel::Error, "Object type (asset ID) is null or empty for ID '{}'", data.ID);
        return nullptr;
    }
    const Handle<ObjectEntity> object = MakeObject(data.ID, data.Type, data.Position, data.Rotation);
    if (!object)
        return nullptr;
    // Type has already served as template id; here it is parsed as a MyAssetID. A text that cannot
    // be parsed is logged and leaves the entity's default, and the object is still registered.
    object->SetAssetType(data.Type);
    return OwnerOf(RegisterObject(object, data.ID, data.Type));
}

std::vector<Handle<SceneObject>> SpawnEntities(std::span<const EntityToSpawn> entities) {
    std::vector<Handle<SceneObject>> spawned;
    if (entities.empty()) {
        Report(LogLevel::Warning, "No entities to spawn");
        return spawned;
    }
    // One failed record does not stop the rest. Results keep the order of the records but not
    // their indexes: if the second of three fails, the third record's object is at index 1.
    for (const EntityToSpawn& data : entities) {
        const Handle<SceneObject> object = SpawnEntity(data);
        if (!object)
            continue;
        // The asset is asked for only when the record names one, and it may still come back null,
        // which the condition below handles.
        const AnimationAsset* animation = data.DefaultAnimation.ID().empty() ? nullptr : data.DefaultAnimation.Asset();
        // SpawnEntity also returns objects that existed before, so a record with a known id
        // restarts the animation on the existing character and counts as spawned in the log.
        if (const Handle<CinematicsCharacter> character = object->GetComponent<CinematicsCharacter>();
            animation && character)
            character->PlayAnimation(animation->AnimationTransition());
        spawned.push_back(object);
    }
    Report(LogLevel::Info, "Spawned {}/{} entities", spawned.size(), entities.size());
    return spawned;
}

Handle<CinematicsCharacter> SpawnNPC(const NPCToSpawn& data) {
    if (data.ID.empty()) {
        Report(LogLevel::Error, "NPC ID cannot be null or empty");
        return nullptr;
    }
    EntityManager& registry = EntityManager::Instance();
    if (registry.HasEntity(data.ID)) {
        Report(LogLevel::Warning, "NPC with ID '{}' already exists", data.ID);
        // The answer comes from the registry's NPC lookup, while the test above asked about
        // entities of every kind, so callers must be ready for an absent result.
        return registry.GetNPC(data.ID);
    }
    const Handle<CinematicsCharacter> character = MakeCharacter(data.ID, data.Type, data.Position, data.Rotation);
    if (!character)
        return nullptr;
    // Both lookups may fail without a message, and the character then simply starts no animation.
    // ParsedAnimationName would fall back to Idle instead; it is not used here.
    if (const std::optional<GenericAnimationName> name = ParseEnum<GenericAnimationName>(data.AnimationID))
        if (const AnimationTransition* transition = GenericAnimationContainerSO::Instance().Animations.Find(*name))
            character->PlayAnimation(*transition);
    // Registration comes last, so the registry receives a character that is already placed,
    // dressed and animated.
    return RegisterCharacter(character, data.ID, data.Type);
}

Handle<ObjectEntity> SpawnObject(const ObjectToSpawn& data) {
    if (data.ID.empty()) {
        Report(LogLevel::Error, "Object ID cannot be null or empty");
        return nullptr;
    }
    EntityManager& registry = EntityManager::Instance();
    if (registry.HasEntity(data.ID)) {
        Report(LogLevel::Warning, "Object with ID '{}' already exists", data.ID);
        return registry.GetObject(data.ID);
    }
    // The enum value's name doubles as the template id, so each MyAssetID used in a record needs a
    // template record of exactly that name.
    const std::string templateID = EnumName(data.AssetID);
    const Handle<ObjectEntity> object = MakeObject(data.ID, templateID, data.Position, data.Rotation);
    if (!object)
        return nullptr;
    // Picks the enum overload, which stores the value directly; SpawnEntity has only text and goes
    // through the parsing one.
    object->SetAssetType(data.AssetID);
    return RegisterObject(object, data.ID, templateID);
}

// Result is given by the caller, while Record and Spawn are deduced from the arguments. Absent
// results are dropped, so with three records and one failure the list holds two handles and the
// log says "Spawned 2/3".
template <class Result, class Record, class Spawn>
static std::vector<Handle<Result>> SpawnAll(std::span<const Record> records, std::string_view kind, Spawn spawn) {
    std::vector<Handle<Result>> spawned;
    if (records.empty()) {
        Report(LogLevel::Warning, "No {} to spawn", kind);
        return spawned;
    }
    for (const Record& record : records)
        if (const Handle<Result> result = spawn(record))
            spawned.push_back(result);
    Report(LogLevel::Info, "Spawned {}/{} {}", spawned.size(), records.size(), kind);
    return spawned;
}

std::vector<Handle<CinematicsCharacter>> SpawnNPCs(std::span<const NPCToSpawn> npcs) {
    return SpawnAll<CinematicsCharacter>(npcs, "NPCs", &SpawnNPC);
}

std::vector<Handle<ObjectEntity>> SpawnObjects(std::span<const ObjectToSpawn> objects) {
    return SpawnAll<ObjectEntity>(objects, "objects", &SpawnObject);
}

// Needs both a character record and a template in it, and returns before touching the character
// when either is missing. The reference is built from the record's own ID, not from the text that
// was asked for.
void SetCharacterModel(CinematicsCharacter& character, std::string_view characterType) {
    const CharacterAsset* record = GameAssetDatabase::Instance().GetCharacterAsset(characterType);
    if (!record || !record->Template()) {
        Report(LogLevel::Error, "No model found for character '{}' in either GameAssetDatabase or CharacterDataSO",
               characterType);
        return;
    }
    character.SetModel(CharacterAssetReference(record->ID()));
    Report(LogLevel::Info, "Set model for character '{}' using GameAssetDatabase asset '{}'", characterType,
           record->ID());
}

// Stops at the first failure, so one call logs at most one error. It does not ask whether the id
// is already registered, and SpawnEntity would then return the existing entity.
bool ValidateEntityData(const EntityToSpawn& data) {
    const auto fail = [](std::string message) {
        Report(LogLevel::Error, "{}", message);
        return false;
    };
    if (data.ID.empty())
        return fail("Entity ID is null or empty");
    if (data.EntityType == EntityType::Object) {
        if (data.Type.empty())
            return fail(fmt::format("Object type (asset ID) is null or empty for ID '{}'", data.ID));
        if (!TemplateExists(data.Type))
            return fail(fmt::format("Asset '{}' not found in GameAssetDatabase for object '{}'", data.Type, data.ID));
        return true;
    }
    if (data.Type.empty())
        return fail(fmt::format("NPC type is null or empty for ID '{}'", data.ID));
    // An NPC type is checked against the CharacterID names and not against the database, so a
    // record that passes can still spawn without a model of its own.
    if (!ParseEnum<CharacterID>(data.Type))
        return fail(fmt::format("Invalid character type '{}' for NPC '{}'", data.Type, data.ID));
    return true;
}

// Builds a temporary entity record to reuse the NPC rules. Position, Rotation and AnimationID are
// left out, so an unknown animation name is not reported.
bool ValidateNPCData(const NPCToSpawn& data) {
    return ValidateEntityData({.ID = data.ID, .Type = data.Type, .EntityType = EntityType::NPC});
}

bool ValidateObjectData(const ObjectToSpawn& data) {
    if (data.ID.empty()) {
        Report(LogLevel::Error, "Object ID is null or empty");
        return false;
    }
    if (!TemplateExists(EnumName(data.AssetID))) {
        Report(LogLevel::Error, "Asset '{}' not found in AssetManager for object '{}'", data.AssetID, data.ID);
        return false;
    }
    return true;
}

} // namespace varnel::EntitySpawnUtility
