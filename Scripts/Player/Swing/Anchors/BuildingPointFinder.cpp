/*
 * Turns nearby building colliders into web attach points in two stages. A detection fills the
 * collider buffer and its count, and the searches then read that buffer, so DetectBuldingsAround
 * has to run before them and around the right point. Each building becomes a candidate with an
 * angle from the forward direction, and the choice favours the one closest to 90 degrees on either
 * side. A direct line hit bypasses the candidates altogether.
 */
#include "Scripts/Player/Swing/Anchors/BuildingPointFinder.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Environment/City/Buildings/Building.h"

namespace varnel {
namespace {

constexpr float kAbeam = 90;
/// Within this of abeam the preferred hand keeps its side.
constexpr float kPreferredSideTolerance = 0.1f;
// Larger than any real deviation, which is at most 90 for angles within 180 either way, so a
// missing side loses every comparison.
constexpr float kNoDeviation = 100;

float Deviation(const std::optional<BuildingCandidate>& candidate) {
    return candidate ? std::abs(kAbeam - std::abs(candidate->angle)) : kNoDeviation;
}

} // namespace

VARNEL_REGISTER(BuildingPointFinder)

LayerMask BuildingPointFinder::BuildingLayermask() {
    return GameConfiguration::Instance().BuildingLayerMask;
}

bool BuildingPointFinder::DetectBuldingsAround(Vec3 point) {
    // Only the first m_cachedBuildingCount slots belong to this search; later ones may hold
    // colliders of an earlier one.
    m_cachedBuildingCount = Physics::OverlapSphere(point, _radius, m_cachedHitColliders, BuildingLayermask());
    return m_cachedBuildingCount > 0;
}

std::span<const BuildingCandidate> BuildingPointFinder::GetClosestPoints(Vec3 source, Vec3 point, Vec3 forward,
                                                                         bool ignorePointsBehindSource) {
    std::size_t count = 0;
    const Vec3 flatForward = Utility::AsXZOnlyV3(forward);
    for (int i = 0; i < m_cachedBuildingCount; ++i) {
        const Handle<Collider>& collider = m_cachedHitColliders[static_cast<std::size_t>(i)];
        if (!collider)
            continue;
        const Transform& building = collider->Owner().WorldTransform();
        // A mirrored object has a negative scale, which would give the footprint a negative size.
        const Vec3 size = glm::abs(building.scale);
        const Vec3 footprint = Utility::ClosestPointOnQuadXZ(point, building.position, {size.x, size.y});
        // The object's own height serves as the roof: with the source at 20, a roof at 24 is
        // skipped and one at 25 is kept.
        if (building.position.y < source.y + kMinimumRoofClearance)
            continue;
        if (ignorePointsBehindSource && Dot(forward, Normalized(footprint - source)) < 0)
            continue;
        const Vec3 towards = Normalized(Utility::AsXZOnlyV3(footprint - point));
        // A point on the footprint itself has no direction to it; the angle is then 0, which ranks
        // as far from abeam as can be on the right.
        const float angle = HasDirection(towards) ? SignedAngle(flatForward, towards, kUp) : 0;
        m_candidates[count++] = {collider->Owner(), {footprint.x, building.position.y, footprint.z}, angle};
    }
    return {m_candidates.data(), count};
}

std::pair<std::optional<BuildingCandidate>, std::optional<BuildingCandidate>>
BuildingPointFinder::GetBestGrapplePoint(std::span<const BuildingCandidate> points) {
    std::optional<BuildingCandidate> left;
    std::optional<BuildingCandidate> right;
    float leftDeviation = 0;
    float rightDeviation = 0;
    for (const BuildingCandidate& candidate : points) {
        const bool isLeft = candidate.angle < 0;
        // Angles of -80 and -95 deviate by 10 and 5, so -95 is the left side's best.
        const float deviation = isLeft ? std::abs(candidate.angle + kAbeam) : std::abs(kAbeam - candidate.angle);
        std::optional<BuildingCandidate>& best = isLeft ? left : right;
        float& bestDeviation = isLeft ? leftDeviation : rightDeviation;
        if (!best || deviation < bestDeviation) {
            best = candidate;
            bestDeviation = deviation;
        }
    }
    return {left, right};
}

std::optional<BuildingHitPoint> BuildingPointFinder::FindAppropriateBuildingHitPoint(Vec3 source, Vec3 point,
                                                                                     Vec3 forward,
                                                                                     WebShooterHand preferredHand,
                                                                                     bool ignoreForward) {
    // The line test needs no earlier detection; the candidates below do.
    if (!ignoreForward)
        if (const std::optional<RaycastHit> hit = Physics::Linecast(source, point, BuildingLayermask()))
            return BuildingHitPoint{GetGrapplePoint(*hit), preferredHand};
    if (point == kZero)
        return std::nullopt;
    const auto [left, right] = GetBestGrapplePoint(GetClosestPoints(source, point, forward, true));
    if (!left && !right)
        return std::nullopt;
    const float leftDeviation = Deviation(left);
    const float rightDeviation = Deviation(right);
    // A right building at 89.95 deviates by 0.05 and wins for a preferred right hand, even against
    // a left one at exactly -90.
    if (preferredHand == WebShooterHand::Right && right && rightDeviation < kPreferredSideTolerance)
        return BuildingHitPoint{right->point, WebShooterHand::Right};
    if (preferredHand != WebShooterHand::Right && left && leftDeviation < kPreferredSideTolerance)
        return BuildingHitPoint{left->point, WebShooterHand::Left};
    if (left && right)
        return leftDeviation < rightDeviation ? BuildingHitPoint{left->point, WebShooterHand::Left}
                                              : BuildingHitPoint{right->point, WebShooterHand::Right};
    const Vec3 only = left ? left->point : right->point;
    // The side test is strict, so a point exactly in line with the forward direction goes to the
    // left hand.
    return BuildingHitPoint{only,
                            IsPointOnRightSide(point, forward, only) ? WebShooterHand::Right : WebShooterHand::Left};
}

Vec3 BuildingPointFinder::GetGrapplePoint(const RaycastHit& hit) {
    const SceneObject& object = hit.collider->Owner();
    const Handle<Building> building = object.GetComponent<Building>();
    const float roof = building ? building->HighestPoint() : object.Position().y;
    // Raises the hit to the roof: (3, 12, 7) on a building 40 high gives (3, 40, 7).
    return {hit.point.x, roof, hit.point.z};
}

} // namespace varnel
