#pragma once

#include "Scripts/MissionSystem/Entities/SpawnRecords.h"

/// Turns spawn records into registered entities. Every character is made from the template record
/// "CinematicsCharacter" and dressed with the model its record names; every object from the template its record names.
/// An id that is already registered is never spawned again: the caller gets the existing entity. A spawned object that
/// cannot be completed is destroyed, so that no unregistered entity stays in the world. Failures are logged with
/// "EntitySpawnUtility: " and give absent results or shorter lists.
namespace varnel::EntitySpawnUtility {

/// The entity's object.
Handle<SceneObject> SpawnEntity(const EntityToSpawn& data);
/// Also starts each record's default animation on characters.
std::vector<Handle<SceneObject>> SpawnEntities(std::span<const EntityToSpawn> entities);
Handle<CinematicsCharacter> SpawnNPC(const NPCToSpawn& data);
std::vector<Handle<CinematicsCharacter>> SpawnNPCs(std::span<const NPCToSpawn> npcs);
Handle<ObjectEntity> SpawnObject(const ObjectToSpawn& data);
std::vector<Handle<ObjectEntity>> SpawnObjects(std::span<const ObjectToSpawn> objects);
/// Without a record or its model, the character keeps the template's look.
void SetCharacterModel(CinematicsCharacter& character, std::string_view characterType);

/// Checks without side effects beyond the error log.
bool ValidateEntityData(const EntityToSpawn& data);
bool ValidateNPCData(const NPCToSpawn& data);
bool ValidateObjectData(const ObjectToSpawn& data);

} // namespace varnel::EntitySpawnUtility
