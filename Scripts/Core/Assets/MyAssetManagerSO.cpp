/*
 * Spawns the template that the table holds for an id, unrotated unless a rotation is given.
 */
#include "Scripts/Core/Assets/MyAssetManagerSO.h"

#include "Engine/Scene/Scenes.h"

namespace varnel {

VARNEL_REGISTER(MyAssetManagerSO)

Handle<SceneObject> MyAssetManagerSO::SpawnAsset(MyAssetID assetID, Vec3 position,
                                                 const std::optional<Quat>& rotation) const {
    const Handle<Template>* entry = AssetTemplates.Find(assetID);
    // An unknown id gives a null pointer, a known one may still hold an empty handle; both must be
    // excluded before the double dereference.
    if (!entry || !*entry) {
        Log::Error("Asset for {} not found", assetID);
        return nullptr;
    }
    SceneObject& instance = Instantiate(**entry, position, rotation.value_or(kIdentity));
    instance.SetActive(true);
    Log::Info("Spawning asset {}:{} at {}", assetID, instance.Name(), position);
    return instance;
}

} // namespace varnel
