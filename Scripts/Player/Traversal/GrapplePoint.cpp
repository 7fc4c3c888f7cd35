/*
 * Shapes a grapple object's collider and works out which world axis it runs along, the axis a dash
 * later slides its attach point on. Setup takes the collider from the local bounds but the axis
 * from the bounds as turned.
 */
#include "Scripts/Player/Traversal/GrapplePoint.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Utilities/SceneUtility.h"

namespace varnel {
namespace {

constexpr float kGizmoRadius = 2;

} // namespace

VARNEL_REGISTER(GrapplePoint)

Vec3 GrapplePoint::GetAxisDirectionVector() const {
    switch (_axisDirection) {
    case GrapplePointDirection::X: return kRight;
    case GrapplePointDirection::Z: return kForward;
    default: return kZero;
    }
}

void GrapplePoint::Setup() {
    if (!_boxCollider) {
        Log::Error("GrapplePoint {} has no box collider to fit", Owner().Name());
        return;
    }
    const Bounds bounds = Utility::CalculateLocalBounds(Owner());
    _boxCollider->size = bounds.size;
    _boxCollider->center = bounds.center;
    Owner().SetLayer(Layer::Named("GrapplePoint"));
    DetermineAxisDirection();
}

void GrapplePoint::DetermineAxisDirection() {
    // An object turned after Setup keeps its old axis until this runs again. A 6 by 2 footprint
    // gives X, an equal one Z.
    const Vec3 size = Utility::CalculateBounds(Owner()).size;
    _axisDirection = std::abs(size.x) > std::abs(size.z) ? GrapplePointDirection::X : GrapplePointDirection::Z;
}

void GrapplePoint::OnDrawGizmos() {
    Gizmos::DrawSphere(Owner().Position(), kGizmoRadius, Colors::kBlue);
}

} // namespace varnel
