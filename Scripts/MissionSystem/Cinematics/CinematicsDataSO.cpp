/*
 * Implements the scene's copy and gathers its character ids from two lists, leaving out placed
 * entities that are not NPCs.
 */
#include "Scripts/MissionSystem/Cinematics/CinematicsDataSO.h"

namespace varnel {

VARNEL_REGISTER(CinematicsDataSO)
VARNEL_REGISTER(CinematicsContainerSO)

std::unique_ptr<CinematicsDataSO> CinematicsDataSO::Clone() const {
    return CloneOf(*this);
}

std::vector<std::string> CinematicsDataSO::GetAllNPCIds() const {
    std::vector<std::string> ids;
    for (const EntityToSpawn& entity : EntitiesToUse)
        if (entity.EntityType == EntityType::NPC)
            ids.push_back(entity.ID);
    // An id that stands in both lists comes out twice, as nothing here removes duplicates.
    for (const NPCToSpawn& npc : NPCsToUse)
        ids.push_back(npc.ID);
    return ids;
}

} // namespace varnel
