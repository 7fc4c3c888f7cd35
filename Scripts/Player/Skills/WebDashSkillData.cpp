/*
 * Runs a web dash from the building search to the release of the lines. IsViable fills the two
 * cached points, Play fires at them through Shoot, and OnUpdate uses the elapsed time to release
 * the launchers, give the single push and restore gravity. Exit stops launchers that are still
 * running and drops the points, so a later dash does not fire at them.
 */
#include "Scripts/Player/Skills/WebDashSkillData.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {
namespace {

/// Metres a second upward given to a dash started while falling.
constexpr float kLiftWhenFalling = 5;
constexpr float kCameraTurnRate = 10;
constexpr Vec2 kNoClamp{0, 0};

} // namespace

VARNEL_REGISTER(WebDashSkillData)

bool WebDashSkillData::IsViable(const SceneObject& source) {
    return FindPoints(source);
}

bool WebDashSkillData::FindPoints(const SceneObject& source) {
    if (!_buildingPointFinder) {
        Log::Error("[WebDashSkillData] {} has no building point finder", Name());
        return false;
    }
    // A search that finds no building finds no point: what an earlier search kept is not fired at from here.
    const Vec3 position = source.Position();
    const Vec3 forward = source.Forward();
    std::span<const BuildingCandidate> points;
    if (_buildingPointFinder->DetectBuldingsAround(position))
        points = _buildingPointFinder->GetClosestPoints(position, position + forward * _fwdDist, forward, true);
    // Both sides are overwritten together, so a search that finds one side leaves no older point
    // on the other. When no building was detected, the span is still empty here.
    std::tie(m_cachedLeftPoint, m_cachedRightPoint) = BuildingPointFinder::GetBestGrapplePoint(points);
    return m_cachedLeftPoint || m_cachedRightPoint;
}

void WebDashSkillData::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SwingSkillData::Play(source, targetToAttack);
    // Rearms the single push. Without this, a skill played a second time would find the flag still
    // true and skip it.
    m_addedForce = false;
    Shoot(source);
    CameraRigManager& rig = CameraRigManager::Instance();
    rig.ActivateSpeedFX(true);
    rig.StopFOVChangeIfAny();
    if (m_rb && m_rb->Velocity().y < 0)
        m_rb->SetVelocity(Utility::WithY(m_rb->Velocity(), kLiftWhenFalling));
}

void WebDashSkillData::Shoot(const SceneObject& transform) {
    // One missing side is enough to search again, and the new search replaces both points,
    // including a side that was already found.
    if (!m_cachedLeftPoint || !m_cachedRightPoint)
        FindPoints(transform);
    WebShooterManager& launchers = WebShooterManager::Instance();
    const float height = transform.Position().y;
    const std::optional<float> reach = _lerpIKDuration > 0 ? std::optional(_lerpIKDuration) : std::nullopt;
    const auto fire = [&](WebShooterHand hand, const std::optional<BuildingCandidate>& point,
                          std::string_view missing) {
        // A point at (4, 30, 9) with the player at height 12 is fired at as (4, 12, 9).
        if (point)
            launchers.StartShooter(hand, Vec3(point->point.x, height, point->point.z), {}, reach);
        else
            Log::Warning("{}", missing);
    };
    fire(WebShooterHand::Left, m_cachedLeftPoint, "Left is null");
    fire(WebShooterHand::Right, m_cachedRightPoint, "Right is null");
    m_stoppedWebShooters = false;
}

// The push comes once, after the lines have pulled; gravity may return only from then on.
void WebDashSkillData::OnUpdate(SceneObject& source, Handle<SceneObject>) {
    const float elapsed = ElapsedTime();
    if (!m_stoppedWebShooters && elapsed > _stopShooterDelayDuration)
        StopShooters();
    if (elapsed > _startMoveForwardDuration && m_rb) {
        // The exchange returns the old flag while setting it, so the push is given on the first
        // update past the delay and on no later one.
        if (!std::exchange(m_addedForce, true))
            AddForceOver(Time::kFixedDelta);
        // The later of the two durations decides. With the defaults of 0.1 s and 0.25 s, gravity
        // that is off returns after 0.25 s; a _noFallDuration of 0.4 s would hold it off until 0.4
        // s.
        if (elapsed > _noFallDuration && !m_rb->useGravity)
            m_rb->useGravity = true;
        PhysicsUtility::ClampSpeed(*m_rb);
    }
    CameraRigManager::Instance().LookTowardsDirection(Utility::AsXZOnlyV3(source.Forward()),
                                                      Time::kFixedDelta * kCameraTurnRate, false, 1, kNoClamp);
}

void WebDashSkillData::Exit(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SwingSkillData::Exit(source, targetToAttack);
    // Covers a dash left before the release delay has passed, when OnUpdate has not stopped the
    // launchers yet.
    if (!m_stoppedWebShooters)
        StopShooters();
    CameraRigManager::Instance().ActivateSpeedFX(false);
    ClearCache();
}

void WebDashSkillData::StopShooters() {
    WebShooterManager& launchers = WebShooterManager::Instance();
    launchers.StopShooter(WebShooterHand::Left);
    launchers.StopShooter(WebShooterHand::Right);
    m_stoppedWebShooters = true;
}

void WebDashSkillData::ClearCache() {
    m_cachedLeftPoint.reset();
    m_cachedRightPoint.reset();
}

} // namespace varnel
