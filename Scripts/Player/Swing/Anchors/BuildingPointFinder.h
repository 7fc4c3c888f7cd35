#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Player/Web/WebShooterHand.h"

#include <array>
#include <span>

namespace varnel {

/// A building beside a point: where on its footprint, at roof height, a web can attach, and the signed angle about
/// the up axis from the player's forward to it, in -180..180 degrees, positive to the right.
struct BuildingCandidate {
    Handle<SceneObject> building;
    Vec3 point;
    float angle = 0;
};

/// Where a web attaches, and the hand that fires it.
struct BuildingHitPoint {
    Vec3 point;
    WebShooterHand hand = WebShooterHand::Right;
};

/// Finds the buildings around a point and the best one to attach a web to. Every collider on the building layer
/// belongs to an object with a Building, lying flat at roof height with its footprint in its scale's x and y. The
/// searches write into buffers held here, so they allocate nothing; the results stay until the next search by any
/// caller.
class BuildingPointFinder : public Asset {
public:
    static constexpr std::size_t kMaxBuildings = 10;
    /// How far above the player a roof must stand to be a candidate.
    static constexpr float kMinimumRoofClearance = 5;

    [[nodiscard]] float Radius() const { return _radius; }
    [[nodiscard]] static LayerMask BuildingLayermask();

    /// The buildings within Radius of the point, at most kMaxBuildings of them; false when there are none.
    bool DetectBuldingsAround(Vec3 point);
    /// The footprint point of each building of the last detection that is nearest to `point`, skipping roofs less
    /// than kMinimumRoofClearance above `source` and, when asked, points behind it.
    std::span<const BuildingCandidate> GetClosestPoints(Vec3 source, Vec3 point, Vec3 forward,
                                                        bool ignorePointsBehindSource);
    /// The candidate most squarely abeam on each side, left then right; the earlier one on a tie.
    [[nodiscard]] static std::pair<std::optional<BuildingCandidate>, std::optional<BuildingCandidate>>
    GetBestGrapplePoint(std::span<const BuildingCandidate> points);
    /// A building in the line from `source` to `point` is taken at once with the preferred hand. Otherwise the
    /// preferred hand wins only with a building within 0.1 degrees of abeam on its side; else the squarer side wins
    /// (the right on a tie) and the hand follows the side. None for a zero `point` or when no building qualifies.
    [[nodiscard]] std::optional<BuildingHitPoint> FindAppropriateBuildingHitPoint(Vec3 source, Vec3 point, Vec3 forward,
                                                                                  WebShooterHand preferredHand,
                                                                                  bool ignoreForward = false);
    /// The hit point at the height of the roof of the building hit.
    [[nodiscard]] static Vec3 GetGrapplePoint(const RaycastHit& hit);
    [[nodiscard]] static bool IsPointOnRightSide(Vec3 origin, Vec3 forward, Vec3 point) {
        return forward.z * (point.x - origin.x) - forward.x * (point.z - origin.z) > 0;
    }

private:
    float _radius = 60;
    std::array<Handle<Collider>, kMaxBuildings> m_cachedHitColliders;
    int m_cachedBuildingCount = 0;
    std::array<BuildingCandidate, kMaxBuildings> m_candidates;

    VARNEL_CLASS(BuildingPointFinder, Asset, _radius)
};

} // namespace varnel
