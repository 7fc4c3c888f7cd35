#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// The asset "Navigation": what is walked on and around, and by whom.
class NavigationSettings : public Asset {
public:
    [[nodiscard]] static const NavigationSettings& Current();

    /// Solid colliders on these layers count, unless they have a body.
    LayerMask layers;
    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float steepestSlope = 45;

    VARNEL_CLASS(NavigationSettings, Asset, layers, agentRadius, agentHeight, stepHeight, steepestSlope)
};

/// A way between two walkable places that are not joined, such as a leap between roofs. At most 30 m long.
/// Its ends are read when it is enabled.
class NavigationLink : public Component {
public:
    /// Both in the object's space.
    Vec3 startPoint = kZero;
    Vec3 endPoint = kForward;
    bool isBidirectional = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    VARNEL_CLASS(NavigationLink, Component, startPoint, endPoint, isBidirectional)
};

/// Marks a region where agents will walk, to have it baked when the component starts rather than during a fight.
class NavigationSurface : public Component {
public:
    /// Around the object's position, along the world's axes.
    Vec3 size{40, 10, 40};

    [[nodiscard]] Bounds SourceBounds() const { return {Owner().Position(), size}; }

private:
    void Start() override;

    VARNEL_CLASS(NavigationSurface, Component, size)
};

/// A partial path ends as near to an unreachable goal as one can get.
VARNEL_DEFINE_ENUM(PathStatus, Complete, Partial, Invalid)

struct NavigationPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;
};

/// Questions about the walkable surface. It is baked a tile at a time, the first time a place is asked about, from the
/// colliders that stand there then.
namespace Navigation {

/// Bakes the region now, in parallel tiles, so that no agent waits for it later. Colliders added there afterwards
/// are not seen until a link changes the tile.
void Bake(const Bounds& region);

/// The nearest walkable point; nothing when that is further than `maxDistance`.
[[nodiscard]] std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
[[nodiscard]] NavigationPath CalculatePath(Vec3 from, Vec3 to);

} // namespace Navigation
} // namespace varnel
