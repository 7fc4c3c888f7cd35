#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Layer.h"

namespace varnel {

/// The asset "Physics".
class PhysicsSettings : public Asset {
public:
    [[nodiscard]] static PhysicsSettings& Current();

    Vec3 gravity{0, -9.81f, 0};
    /// Which layers stop or trigger which. Listing a pair one way round is enough. Queries do not look at this.
    OrderedMap<Layer, LayerMask> collisions;
    /// What limp bodies land on.
    LayerMask ragdollObstacles;

    [[nodiscard]] LayerMask CollidingWith(Layer layer) const;

    VARNEL_CLASS(PhysicsSettings, Asset, gravity, collisions, ragdollObstacles)
};

} // namespace varnel
