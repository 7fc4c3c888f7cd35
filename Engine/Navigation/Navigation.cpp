/*
 * Passes the scene's links, regions and path questions on to the one NavigationMesh service, and
 * loads the settings on first use. No navigation data is kept here, so whatever a link adds it
 * must also take away.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Navigation/NavigationMesh.h"

namespace varnel {

VARNEL_REGISTER(NavigationSettings)
VARNEL_REGISTER(NavigationLink)
VARNEL_REGISTER(NavigationSurface)

const NavigationSettings& NavigationSettings::Current() {
    auto& settings = Service<Handle<NavigationSettings>>();
    if (!settings)
        settings = Assets().Load<NavigationSettings>("Navigation");
    return *settings;
}

void NavigationLink::OnEnable() {
    // The ends are turned into world space once, here; the id is what OnDisable finds the link by.
    Service<NavigationMesh>().AddLink(
        {Id(), Owner().TransformPoint(startPoint), Owner().TransformPoint(endPoint), isBidirectional});
}

void NavigationLink::OnDisable() {
    Service<NavigationMesh>().RemoveLink(Id());
}

void NavigationSurface::Start() {
    Service<NavigationMesh>().Bake(SourceBounds());
}

void Navigation::Bake(const Bounds& region) {
    Service<NavigationMesh>().Bake(region);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const std::optional<MeshPoint> nearest = Service<NavigationMesh>().Nearest(point, maxDistance);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavigationPath Navigation::CalculatePath(Vec3 from, Vec3 to) {
    auto& mesh = Service<NavigationMesh>();
    const std::optional<MeshPoint> start = mesh.Nearest(from, NavigationMesh::kSnapDistance);
    if (!start)
        return {};
    const Route route = mesh.FindRoute(*start, to);
    // Measured to the route's own end, which for a partial path is not `to`. The corners are then
    // copied, since a span owns nothing.
    const std::span<const Vec3> corners = mesh.Corners(start->position, route.end, route.polygons);
    return {route.status, {corners.begin(), corners.end()}};
}

} // namespace varnel
