/*
 * Draws two debugging aids in the gizmo pass. The first runs the building point finder from a
 * source object and marks the chosen point on each side. The second turns a direction by two
 * angles and stores two measures of how far it was turned.
 */
#include "Scripts/Development/Grapple/BestWebDashGrapplePlaygroundTester.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Player/Swing/Anchors/BuildingPointFinder.h"

namespace varnel {

VARNEL_REGISTER(BestWebDashGrapplePlaygroundTester)
VARNEL_REGISTER(IdkSomeBS)

namespace {

constexpr float kMarkRadius = 1;
constexpr float kAxisLength = 5;

} // namespace

void BestWebDashGrapplePlaygroundTester::OnDrawGizmos() {
    if (!_buildingPointFinder)
        return;
    const SceneObject& source = _source ? *_source : Owner();
    const Vec3 position = source.Position();
    if (!_buildingPointFinder->DetectBuldingsAround(position))
        return;
    const auto [left, right] = BuildingPointFinder::GetBestGrapplePoint(
        _buildingPointFinder->GetClosestPoints(position, position, source.Forward(), false));
    // Either side may have no point, so each is drawn on its own.
    for (const auto& [candidate, color] : {std::pair{left, Color{0, 0, 1, 1}}, std::pair{right, Color{1, 0, 0, 1}}})
        if (candidate) {
            Gizmos::DrawLine(position, candidate->point, color);
            Gizmos::DrawSphere(candidate->point, kMarkRadius, color);
        }
}

void IdkSomeBS::OnDrawGizmos() {
    const Vec3 forward = Owner().Forward();
    const Vec3 turned = AngleAxis(yRot, Owner().Right()) * (AngleAxis(xzRot, kUp) * forward);
    mResultAngle = Angle(forward, turned);
    // Treats the two turns as sides of a right triangle: 30 and 40 give 50, while on an upright
    // object the true angle between the directions is about 48.4 degrees.
    mResultSqrRt = std::sqrt(xzRot * xzRot + yRot * yRot);
    Gizmos::DrawRay(Owner().Position(), turned * kAxisLength, Color{1, 1, 0, 1});
}

} // namespace varnel
