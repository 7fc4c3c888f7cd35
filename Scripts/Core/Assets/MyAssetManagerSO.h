#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Assets/AssetIDs.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"

namespace varnel {

/// The table of named templates that the asset database replaced. Only the migration reads it now; spawning goes
/// through GameAssetDatabase::SpawnAsset.
class MyAssetManagerSO : public SingletonAsset<MyAssetManagerSO> {
public:
    OrderedMap<MyAssetID, Handle<Template>> AssetTemplates;

    /// An active instance without a parent, owned by the caller. Absent, with an error, when the table has no
    /// template for the id.
    Handle<SceneObject> SpawnAsset(MyAssetID assetID, Vec3 position, const std::optional<Quat>& rotation = {}) const;

    VARNEL_CLASS(MyAssetManagerSO, CustomAsset, AssetTemplates)
};

} // namespace varnel
