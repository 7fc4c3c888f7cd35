/*
 * Keeps the registry of mission entities in two views: one map of all ids and one map per kind.
 * AddEntity and RemoveEntity change both together, so the views agree, and the typed adders and
 * bulk clears go through them. Lookups by id use the full map, counts by kind the other.
 */
#include "Scripts/MissionSystem/Entities/EntityManager.h"

namespace varnel {

VARNEL_REGISTER(EntityManager)

int EntityManager::GetEntityCountByType(EntityType type) const {
    return static_cast<int>(KindOf(type).size());
}

bool EntityManager::AddEntity(std::string_view id, Handle<SpawnableEntity> entity, EntityType type) {
    if (id.empty()) {
        Log::Error("EntityManager: Cannot add entity with null or empty ID");
        return false;
    }
    if (!entity) {
        Log::Error("EntityManager: Cannot add null entity for ID: {}", id);
        return false;
    }
    // Checked before Initialize, so a refused entity is not given the new id. Only ids are
    // compared: one entity may stand under several, and each successful add initializes it again.
    if (HasEntity(id)) {
        Log::Error("EntityManager: Entity with ID '{}' already exists.", id);
        return false;
    }
    entity->Initialize(std::string(id));
    _entities[id] = entity;
    KindOf(type)[id] = entity;
    Log::Info("EntityManager: Added {} entity '{}'", type, id);
    return true;
}

bool EntityManager::AddNPC(std::string_view id, Handle<CinematicsCharacter> character) {
    return AddEntity(id, character, EntityType::NPC);
}

bool EntityManager::AddObject(std::string_view id, Handle<ObjectEntity> object) {
    return AddEntity(id, object, EntityType::Object);
}

Handle<SpawnableEntity> EntityManager::GetEntity(std::string_view id) const {
    if (const Handle<SpawnableEntity>* entity = _entities.Find(id))
        return *entity;
    Log::Warning("EntityManager: Entity with ID '{}' not found", id);
    return nullptr;
}

bool EntityManager::RemoveEntity(std::string_view id, bool destroy) {
    const Handle<SpawnableEntity>* found = _entities.Find(id);
    if (!found) {
        Log::Warning("EntityManager: Cannot remove entity with ID '{}' - not found", id);
        return false;
    }
    // The handle, the kind and the id are taken before the removal: `found` points into the map,
    // and `id` may view a key stored there.
    const Handle<SpawnableEntity> entity = *found;
    const EntityType type = KindOf(EntityType::NPC).Contains(id) ? EntityType::NPC : EntityType::Object;
    const std::string key(id);
    _entities.Remove(key);
    for (Entities& kind : _entitiesByType)
        kind.Remove(key);
    // The id is unregistered in any case; an object already gone, or the player, just skips this
    // step. Cleanup runs before the object is destroyed.
    if (destroy && entity && !entity->IsPlayer()) {
        entity->Cleanup();
        entity->Owner().Destroy();
    }
    Log::Info("EntityManager: Removed {} entity '{}'", type, key);
    return true;
}

// The snapshot must be a copy, as both callers make it, because RemoveEntity changes the
// registry's maps during this loop.
void EntityManager::RemoveIds(const Entities& snapshot, bool destroy) {
    for (const auto& [id, entity] : snapshot)
        RemoveEntity(id, destroy);
}

void EntityManager::ClearEntitiesByType(EntityType type, bool destroy) {
    RemoveIds(Entities(KindOf(type)), destroy);
}

void EntityManager::ClearAllEntities(bool destroy) {
    RemoveIds(Entities(_entities), destroy);
}

void EntityManager::LogEntityStatus() const {
    Log::Info("EntityManager Status: Total={}, NPCs={}, Objects={}", TotalEntityCount(), NPCCount(), ObjectCount());
    // An entity whose object is gone still counts, and is listed as "destroyed", until its id is
    // removed.
    for (const auto& [id, entity] : _entities)
        Log::Info("  - {}: {} (Active: {})", id, entity ? entity->GetTypeInfo().Name() : "destroyed",
                  entity && entity->IsActive());
}

} // namespace varnel
