/*
 * Looks buildings up by name, turning the map's pointer into a handle, null for an unknown name.
 */
#include "Scripts/Environment/City/Buildings/BuildingDictionary.h"

namespace varnel {

VARNEL_REGISTER(BuildingDictionary)

Handle<SceneObject> BuildingDictionary::GetBuilding(std::string_view key) const {
    const Handle<SceneObject>* found = Buildings.Find(key);
    return found ? *found : nullptr;
}

} // namespace varnel
