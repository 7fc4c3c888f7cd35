/*
 * Turns plain arguments into questions for the CollisionScene service, and its answers into
 * handles. Raycast and Linecast both end in SphereCast, which alone checks and normalizes what a
 * cast is given. The overlaps get a span into the scene's own buffer, so they copy handles out of
 * it before another question can overwrite it.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/CollisionScene.h"

namespace varnel::Physics {
namespace {

int Fill(std::span<Handle<Collider>> results, std::span<const NearbyCollider> found) {
    // With ten found and room for four, the four nearest are written and 4 is returned; slots
    // beyond the count keep what they held.
    const std::size_t count = std::min(results.size(), found.size());
    for (std::size_t i = 0; i < count; ++i)
        results[i] = Handle<Collider>::FromId(found[i].proxy->collider.Id());
    return static_cast<int>(count);
}

} // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // Two equal points give a zero direction, which SphereCast answers with no hit.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    constexpr float kLongestCast = 10000;
    // The negated comparison also turns away a distance that is not a number. Infinity passes and
    // is cut to kLongestCast below, because Cast computes an end point that has to be finite.
    if (!IsFinite(origin) || !IsFinite(direction) || !HasDirection(direction) || !(maxDistance > 0))
        return std::nullopt;
    return Service<CollisionScene>().Cast({origin, Normalized(direction)}, radius, std::min(maxDistance, kLongestCast),
                                          {layers, triggers});
}

int OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> results, LayerMask layers, Triggers triggers) {
    return Fill(results, Service<CollisionScene>().Overlap({.center = center, .radius = radius}, {layers, triggers}));
}

int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Handle<Collider>> results, LayerMask layers,
               Triggers triggers) {
    // Half extents of -1, 2, 1 count as 1, 2, 1.
    return Fill(results,
                Service<CollisionScene>().Overlap({center, rotation, glm::abs(halfExtents)}, {layers, triggers}));
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return !Service<CollisionScene>().Overlap({.center = center, .radius = radius}, {layers, triggers}).empty();
}

std::vector<Handle<Collider>> OverlapAll(const Volume& volume, LayerMask layers, Triggers triggers) {
    const std::span<const NearbyCollider> found = Service<CollisionScene>().Overlap(volume, {layers, triggers});
    // Sized to the whole find, so that Fill leaves nothing out.
    std::vector<Handle<Collider>> results(found.size());
    Fill(results, found);
    return results;
}

std::chrono::nanoseconds TimeSpent() {
    return Service<CollisionScene>().TimeSpent();
}

} // namespace varnel::Physics
