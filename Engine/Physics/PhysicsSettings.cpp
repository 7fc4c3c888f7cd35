/*
 * Loads the physics settings when first asked for, and works out which layers a layer collides
 * with.
 */
#include "Engine/Physics/PhysicsSettings.h"

#include "Engine/Assets/AssetLibrary.h"

namespace varnel {

VARNEL_REGISTER(PhysicsSettings)

PhysicsSettings& PhysicsSettings::Current() {
    auto& settings = Service<Handle<PhysicsSettings>>();
    if (!settings)
        settings = Assets().Load<PhysicsSettings>("Physics");
    return *settings;
}

LayerMask PhysicsSettings::CollidingWith(Layer layer) const {
    LayerMask result;
    // Reads each entry both ways: if only layer 2 lists layer 5, asking about 5 still yields 2.
    for (const auto& [listed, partners] : collisions) {
        if (listed == layer)
            result = result | partners;
        if (partners.Contains(layer))
            result = result | LayerMask::Of(listed);
    }
    return result;
}

} // namespace varnel
