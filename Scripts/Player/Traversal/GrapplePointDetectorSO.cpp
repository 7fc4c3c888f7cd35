/*
 * Picks what the player can dash to from the colliders around them and starts the dash.
 * FindAndPlay searches first and reads the grapple input second, so the aim indicator follows the
 * target even without a press. A successful search stores the object and its aim point, from which
 * PlayDash works out the attach point before it fires the launchers and raises the dash flag. The
 * traversal states read the attach point and the current grapple from here, and both stay as they
 * are until the next dash.
 */
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Environment/City/Buildings/Building.h"
#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {
namespace {

constexpr std::string_view kPropTag = "Prop";
constexpr float kPropAimAngle = 30;
constexpr float kBehindCameraAngle = 90;
constexpr float kSightRayLift = 1;

// Squared to spare the root. The weights therefore divide squares: a weight of 2 makes a target
// count as about 1.41 times nearer, not twice.
float SquaredHorizontalDistance(Vec3 a, Vec3 b) {
    return SquaredLength(Utility::AsXZOnlyV3(b - a));
}

} // namespace

VARNEL_REGISTER(GrapplePointDetectorBehaviour)
VARNEL_REGISTER(GrapplePointDetectorSO)

void GrapplePointDetectorSO::Initialize() {
    Log::Info("Initializing {}", ClassName());
    m_res.fill(nullptr);
    // WeightOf takes the first entry that matches, so an object with both components weighs as a
    // grapple point. The weights are copied: a later change to the fields has no effect until this
    // runs again.
    _grappleTypeWeights = {{&GrapplePoint::StaticTypeInfo(), _grapplePointWeight},
                           {&BuildingEdgeGrapple::StaticTypeInfo(), _buildingEdgeWeight}};
}

bool GrapplePointDetectorSO::FindAndPlay(const std::optional<Vec3>& direction, bool ignoreCurrentGrapple) {
    if (_webShooterManager && _webShooterManager->IsAnyWebShooterGrappling())
        return false;
    const Handle<SceneObject> target = FindGrapplePoint(direction, ignoreCurrentGrapple);
    if (!_grappleInputDetected || !_grappleInputDetected->Value())
        return false;
    if (!target) {
        Log::Info("No grapple point found");
        return false;
    }
    Log::Info("Play dash");
    PlayDash(*target);
    return true;
}

Handle<SceneObject> GrapplePointDetectorSO::FindGrapplePoint(const std::optional<Vec3>& direction,
                                                             bool ignoreCurrentGrapple) {
    const Handle<SceneObject> player = Player();
    if (!player)
        return NoTarget();
    if (!mRb)
        mRb = player->GetComponent<Rigidbody>();
    const Vec3 playerPosition = player->Position();
    m_res.fill(nullptr);
    const int found = Physics::OverlapSphere(playerPosition, _radius, m_res, _layerMask, Triggers::Include);
    if (found == 0)
        return NoTarget();

    const Vec3 aim = Utility::AsXZOnlyV3(direction.value_or(player->Forward()));
    const Handle<SceneObject> camera = CameraTransform();
    const Vec3 cameraForward = camera ? Utility::AsXZOnlyV3(camera->Forward()) : kZero;
    const Handle<SceneObject> current = grappleCurrent ? Handle<SceneObject>(grappleCurrent->transform()) : nullptr;

    float best = std::numeric_limits<float>::max();
    std::optional<RaycastHit> bestHit;
    for (const Handle<Collider>& candidate : std::span(m_res).first(static_cast<std::size_t>(found))) {
        if (!candidate)
            break;
        SceneObject& object = candidate->Owner();
        const Vec3 candidatePosition = object.Position();
        RaycastHit hit;
        // The current grapple gets no shortcut, but it can still win by weight below unless it is
        // to be ignored. A prop out of sight is dropped at once; one in sight but off the aim goes
        // on to the weighing.
        if (object.Tag() == kPropTag && current.Get() != &object) {
            if (!RaycastCheckFromPlayerPosition(object, candidatePosition, hit))
                continue;
            if (IsPropInAim(object, playerPosition, aim)) {
                SetTarget(object, candidatePosition);
                return object;
            }
        }
        // The ray starts above or below the player at the candidate's own height, so a ledge at y
        // 25 can be met from y 10. A candidate that the flat aim line misses, or meets only behind
        // something else, is dropped.
        const std::optional<RaycastHit> along = Physics::Raycast(Utility::WithY(playerPosition, candidatePosition.y),
                                                                 aim, _radius, _blockingLayerMask, Triggers::Include);
        if (!along || &along->collider->Owner() != &object)
            continue;
        if (ignoreCurrentGrapple && current.Get() == &object)
            continue;
        // Measured to where the aim meets the object, since the middle of a long ledge may be far
        // from there.
        const float squaredDistance = SquaredHorizontalDistance(playerPosition, along->point);
        if (Utility::FlatAngle(cameraForward, along->point - playerPosition) > kBehindCameraAngle)
            continue;
        // The first ray ran at the candidate's height, so the player may still not see that point.
        // This one starts near the player and fills the hit that is kept as the aim point.
        if (!RaycastCheckFromPlayerPosition(object, along->point, hit))
            continue;
        if (squaredDistance >= best)
            continue;
        // With nothing found yet, the largest float over a default weight of 0.5 overflows to
        // infinity, so the first candidate passes.
        const float bestWeight = bestHit ? WeightOf(&bestHit->collider->Owner()) : _defaultWeight;
        // With the default weights, against an edge at squared distance 100, a grapple point at 81
        // scores 40.5 and wins, while an unweighted object at 81 scores 162 and loses.
        if (squaredDistance / WeightOf(&object) < best / bestWeight) {
            bestHit = hit;
            best = squaredDistance;
        }
    }
    if (!bestHit)
        return NoTarget();
    SceneObject& target = bestHit->collider->Owner();
    SetTarget(target, bestHit->point);
    return target;
}

bool GrapplePointDetectorSO::IsPropInAim(const SceneObject& prop, Vec3 playerPosition, Vec3 aim) const {
    const Vec3 toProp = prop.Position() - playerPosition;
    // The cone is open at its rim: a prop at exactly 30 degrees is out.
    if (Utility::FlatAngle(aim, toProp) >= kPropAimAngle)
        return false;
    return Utility::IsPointVisible(ScriptableVariableHolder::Instance().MainCamera(), prop.Position(), true);
}

void GrapplePointDetectorSO::SetTarget(Handle<SceneObject> target, Vec3 point) {
    grappleTarget = target->GetComponent<IGrapple>();
    m_targetObject = target;
    m_targetPoint = point;
    // Every target shows the indicator where the dash would go; a plain object without a grapple shows none.
    if (grappleTarget || target->Tag() == kPropTag) {
        // Moved before it is shown, so that it does not appear at its previous place.
        SetAimUIPosition(point);
        EnableUI(true);
    } else {
        EnableUI(false);
    }
}

Handle<SceneObject> GrapplePointDetectorSO::NoTarget() {
    EnableUI(false);
    return nullptr;
}

void GrapplePointDetectorSO::PlayDash(SceneObject& hit, std::optional<Vec3> customPosition) {
    // Absent after a dash to a prop without a grapple, so callers must check it even then.
    grappleCurrent = hit.GetComponent<IGrapple>();
    // Where the aim met this target; a target the last search did not find is aimed at its middle.
    const Vec3 aimed = m_targetObject.Get() == &hit ? m_targetPoint : hit.Position();
    Vec3 point = aimed;
    if (customPosition) {
        point = *customPosition + kUp * _grapplePointHeightOffset;
    } else if (const Handle<GrapplePoint> grapplePoint = hit.GetComponent<GrapplePoint>()) {
        // Starts from the object's middle and takes only the coordinate along its axis from the
        // aim. For an object at (10, 20, 5) running along x, aimed at x 14 with an offset of 0.5,
        // the point is (14, 20.5, 5).
        point = hit.Position() + kUp * _grapplePointHeightOffset;
        if (grapplePoint->AxisDirection() == GrapplePointDirection::X)
            point.x = aimed.x;
        else if (grapplePoint->AxisDirection() != GrapplePointDirection::None)
            point.z = aimed.z;
    }
    // Must be set before the flag is raised: the dash state turns towards this point as it enters,
    // and moves to it on its fixed updates.
    attachPoint = point;
    if (_webShooterManager) {
        _webShooterManager->StartShooter(WebShooterHand::Left, point);
        _webShooterManager->StartShooter(WebShooterHand::Right, point);
    } else {
        Log::Error("{}: _webShooterManager is not set, so no line is fired", Name());
    }
    if (_startGrapplePointDash)
        _startGrapplePointDash->SetValue(true);
}

bool GrapplePointDetectorSO::RaycastCheckFromPlayerPosition(const SceneObject& colObject, Vec3 hitPoint,
                                                            RaycastHit& hit) const {
    const Handle<SceneObject> player = Player();
    if (!player)
        return false;
    // `hitPoint` gives only the direction; the reach is `_radius`. The ray may meet the object
    // elsewhere than at `hitPoint` and still count.
    const Vec3 origin = player->Position() + kUp * kSightRayLift;
    const std::optional<RaycastHit> sight =
        Physics::Raycast(origin, hitPoint - origin, _radius, _blockingLayerMask, Triggers::Include);
    if (!sight)
        return false;
    // Written even when something else is in the way, and left alone when nothing is met, so `hit`
    // describes the object only on true.
    hit = *sight;
    return &sight->collider->Owner() == &colObject;
}

void GrapplePointDetectorSO::EnableUI(bool enable) {
    if (const Handle<SceneObject> indicator = Indicator())
        indicator->SetActive(enable);
}

void GrapplePointDetectorSO::SetAimUIPosition(Vec3 point) {
    if (const Handle<SceneObject> indicator = Indicator())
        indicator->SetPosition(point);
}

float GrapplePointDetectorSO::WeightOf(Handle<SceneObject> target) const {
    // The table is the outer loop, so its order decides, not the order of the object's components.
    for (const TypeWeight& entry : _grappleTypeWeights)
        for (const std::unique_ptr<Component>& component : target->Components())
            if (component->GetTypeInfo().IsA(*entry.type))
                return entry.weight;
    return _defaultWeight;
}

Handle<SceneObject> GrapplePointDetectorSO::Player() const {
    return _player ? _player->Value() : nullptr;
}

Handle<SceneObject> GrapplePointDetectorSO::CameraTransform() const {
    const Handle<TransformVariable> camera = ScriptableVariableHolder::Instance().MainCameraVariable;
    return camera ? camera->Value() : nullptr;
}

Handle<SceneObject> GrapplePointDetectorSO::Indicator() const {
    return _grappleTargetIndicator ? _grappleTargetIndicator->Value() : nullptr;
}

} // namespace varnel
