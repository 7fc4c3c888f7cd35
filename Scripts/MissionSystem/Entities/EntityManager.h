#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"
#include "Scripts/MissionSystem/Entities/SpawnableEntity.h"

namespace varnel {

/// The two kinds of entity: characters and things made from object templates.
VARNEL_DEFINE_ENUM(EntityType, NPC, Object)

/// The characters and objects of missions and cinematics, by the string id their author chose. An id is registered
/// once, in exactly one kind; ids compare exactly. The player character is never cleaned up or destroyed here,
/// whatever id it stands under. Failures are logged with "EntityManager: " and give false or absent.
class EntityManager : public SceneSingleton<EntityManager> {
public:
    using Entities = OrderedMap<std::string, Handle<SpawnableEntity>>;

    [[nodiscard]] int TotalEntityCount() const { return static_cast<int>(_entities.size()); }
    [[nodiscard]] int GetEntityCountByType(EntityType type) const;
    [[nodiscard]] int NPCCount() const { return GetEntityCountByType(EntityType::NPC); }
    [[nodiscard]] int ObjectCount() const { return GetEntityCountByType(EntityType::Object); }

    /// Initializes the entity with the id. Refuses an empty id, an absent entity and an id already taken.
    bool AddEntity(std::string_view id, Handle<SpawnableEntity> entity, EntityType type);
    bool AddNPC(std::string_view id, Handle<CinematicsCharacter> character);
    bool AddObject(std::string_view id, Handle<ObjectEntity> object);

    /// Absent, with a warning, when the id is not registered.
    [[nodiscard]] Handle<SpawnableEntity> GetEntity(std::string_view id) const;
    /// Absent when the entity is not a T; the warning only when the id is not registered.
    template <class T>
    [[nodiscard]] Handle<T> GetEntity(std::string_view id) const {
        return GetEntity(id).template As<T>();
    }
    [[nodiscard]] Handle<CinematicsCharacter> GetNPC(std::string_view id) const {
        return GetEntity<CinematicsCharacter>(id);
    }
    [[nodiscard]] Handle<ObjectEntity> GetObject(std::string_view id) const { return GetEntity<ObjectEntity>(id); }
    [[nodiscard]] bool HasEntity(std::string_view id) const { return _entities.Contains(id); }

    /// Copies: changing them leaves the registry as it is.
    [[nodiscard]] Entities GetEntitiesByType(EntityType type) const { return KindOf(type); }

    /// Unregisters the id and, with `destroy`, cleans up and destroys its object at the end of the frame.
    bool RemoveEntity(std::string_view id, bool destroy);
    void ClearEntitiesByType(EntityType type, bool destroy);
    void ClearNPCs(bool destroy) { ClearEntitiesByType(EntityType::NPC, destroy); }
    void ClearObjects(bool destroy) { ClearEntitiesByType(EntityType::Object, destroy); }
    void ClearAllEntities(bool destroy);

    void LogEntityStatus() const;

private:
    [[nodiscard]] const Entities& KindOf(EntityType type) const { return _entitiesByType[static_cast<int>(type)]; }
    [[nodiscard]] Entities& KindOf(EntityType type) { return _entitiesByType[static_cast<int>(type)]; }
    void RemoveIds(const Entities& snapshot, bool destroy);

    Entities _entities;
    std::array<Entities, 2> _entitiesByType;

    VARNEL_CLASS(EntityManager, Component)
};

} // namespace varnel
