#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/MissionSystem/Cinematics/Cinematic.h"

namespace varnel {

/// The built-in cinematic scenes of the library.
VARNEL_DEFINE_ENUM(CinematicsID, cin_1, cin_2, brastok_landing, cin_4, cin_5, cin_6, gang_attack, interrogating_attack,
                   choking, aura_farming_1, sit_and_stand, kicking_item, picking_item_from_table)

/// Animation and sound ids that a scene needs; descriptive only, for the authoring tools.
struct Requirements {
    std::vector<std::string> AnimationIds;
    std::vector<std::string> AudioIds;

    VARNEL_RECORD(Requirements, AnimationIds, AudioIds)
};

struct RequirementsByNpc {
    std::string NpcId;
    std::vector<std::string> AnimationIds;
    std::vector<std::string> AudioIds;

    VARNEL_RECORD(RequirementsByNpc, NpcId, AnimationIds, AudioIds)
};

/// A cinematic scene: the entities that the step places under its root (positions and yaws local to the root; the
/// player is the entity "player") and the cinematics that act on them, in playing order. A WaitForAllCinematicsFinished
/// entry holds the chain until everything started before it has finished.
class CinematicsDataSO : public CustomAsset {
public:
    std::string CinematicID;
    std::string Description;
    /// Read only by the authoring tools.
    std::vector<NPCToSpawn> NPCsToUse;
    std::vector<EntityToSpawn> EntitiesToUse;
    Requirements GlobalRequirements;
    std::vector<RequirementsByNpc> RequirementsByNpcList;
    std::vector<std::unique_ptr<Cinematic>> Cinematics;

    /// A copy that shares nothing with this scene: every record and cinematic is copied.
    [[nodiscard]] std::unique_ptr<CinematicsDataSO> Clone() const;
    /// A copy of the entity list, which the step walks while it changes the world.
    [[nodiscard]] std::vector<EntityToSpawn> GetAllEntities() const { return EntitiesToUse; }
    /// The ids of the scene's characters, then of the extra NPC records, in order. For the authoring tools.
    [[nodiscard]] std::vector<std::string> GetAllNPCIds() const;

    VARNEL_CLASS(CinematicsDataSO, CustomAsset, CinematicID, Description, NPCsToUse, EntitiesToUse, GlobalRequirements,
                 RequirementsByNpcList, Cinematics, GetAllEntities, GetAllNPCIds)
};

/// The built-in scenes by CinematicsID (Data/Cinematics.json).
class CinematicsContainerSO : public SingletonAsset<CinematicsContainerSO> {
public:
    OrderedMap<CinematicsID, Handle<CinematicsDataSO>> CinematicsData;

    VARNEL_CLASS(CinematicsContainerSO, CustomAsset, CinematicsData)
};

} // namespace varnel
