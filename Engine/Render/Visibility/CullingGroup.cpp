/*
 * Sorts each watched sphere into a distance band and a visibility in every Presentation phase, and
 * raises an event only where either differs from what was stored.
 */
#include "Engine/Render/Visibility/CullingGroup.h"

namespace varnel {

CullingGroup::CullingGroup() {
    World::On(Phase::Presentation).Subscribe(this, &CullingGroup::Refresh);
}

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> spheres) {
    _watched.clear();
    // Each entry starts at band -1, which the search in Refresh cannot yield, so it is reported
    // next time.
    for (const BoundingSphere& sphere : spheres)
        _watched.push_back({sphere});
}

void CullingGroup::Refresh() {
    const auto frustum = targetCamera ? std::optional(Frustum(targetCamera->ViewProjection())) : std::nullopt;
    // A handler may replace the spheres, or end the group.
    const Handle<CullingGroup> self = this;
    for (int i = 0; self && i < std::ssize(_watched); ++i) {
        Watched& watched = _watched[i];
        const auto [position, radius] = watched.sphere;
        const float distance = Distance(_reference, position) - radius;
        // Counts the limits at or below the distance: with limits 10 and 50, 9.9 gives band 0, 10
        // gives 1 and 60 gives 2.
        const int band = static_cast<int>(std::ranges::upper_bound(_limits, distance) - _limits.begin());
        const bool isVisible = !frustum || frustum->Intersects({position, Vec3(2 * radius)});
        if (band == watched.band && isVisible == watched.isVisible)
            continue;
        // Stored before raising, since a handler that replaces the spheres leaves `watched`
        // dangling.
        watched.band = band;
        watched.isVisible = isVisible;
        onStateChanged.Raise({i, band, isVisible});
    }
}

} // namespace varnel
