#include "Scripts/Player/Swing/Pendulum/CustomPendulum.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Swing/SwingLabels.h"

namespace varnel {
namespace {

constexpr float kReleaseAngle = 89;
constexpr float kNearAnchorHeightAngle = 85;

/// The body's middle over its feet, however it leans on the line, and a ball inside its capsule, for keeping the
/// rope's pull and the feet out of walls.
constexpr Vec3 kBodyMiddle{0, 0.9f, 0};
constexpr float kBodyProbeRadius = 0.3f;
/// Kept between the probe and a wall it would reach.
constexpr float kWallSkin = 0.05f;
/// Just over the feet, where the body's lowest point is looked for.
constexpr Vec3 kFeetProbe{0, 0.05f, 0};

/// As far towards `to` as the body goes without entering a building or the walls around the city. The middle of the
/// body and its feet are both held out: leaning on the line, the feet swing out past the capsule's middle.
Vec3 ClearOfBuildings(Vec3 from, Vec3 to) {
    const LayerMask walls = GameConfiguration::Instance().BuildingLayerMask | LayerMask::Of(Layer::Named("Boundary"));
    const Vec3 move = to - from;
    const float length = Length(move);
    if (length <= 0)
        return to;
    float allowed = length;
    if (const std::optional<RaycastHit> hit =
            Physics::SphereCast(from + kBodyMiddle, kBodyProbeRadius, move, length, walls))
        allowed = std::min(allowed, hit->distance);
    if (const std::optional<RaycastHit> hit = Physics::Raycast(from + kFeetProbe, move, length + kWallSkin, walls))
        allowed = std::min(allowed, hit->distance);
    return allowed < length ? from + move * (std::max(allowed - kWallSkin, 0.0f) / length) : to;
}

/// The velocity with its part into a wall taken away when the feet would reach that wall within the step: leaning on
/// the line, they swing out past the capsule's middle, which alone the physics keeps out.
Vec3 HeldOffWalls(Vec3 from, Vec3 velocity) {
    const float reach = Length(velocity) * Time::kFixedDelta + kWallSkin;
    if (reach <= kWallSkin)
        return velocity;
    const LayerMask walls = GameConfiguration::Instance().BuildingLayerMask | LayerMask::Of(Layer::Named("Boundary"));
    const std::optional<RaycastHit> hit = Physics::Raycast(from + kFeetProbe, velocity, reach, walls);
    if (!hit || Dot(velocity, hit->normal) >= 0)
        return velocity;
    return velocity - hit->normal * Dot(velocity, hit->normal);
}

float AngleFromDown(Vec3 position, Vec3 anchor) {
    const Vec3 fromAnchor = position - anchor;
    return HasDirection(fromAnchor) ? Angle(kDown, fromAnchor) : 0;
}

} // namespace

VARNEL_REGISTER(CustomPendulum)

Vec3 CustomPendulum::PlayerPosition() const {
    if (_playerRb && _playerRb->Value())
        return _playerRb->Value()->Position();
    return _playerTransform && _playerTransform->Value() ? _playerTransform->Value()->Position() : Vec3();
}

float CustomPendulum::RopeAngle() const {
    return AngleFromDown(PlayerPosition(), SwingPoint());
}

void CustomPendulum::Swing() {
    if (!_playerRb || !_playerRb->Value() || !_playerTransform || !_playerTransform->Value() || !_targetPoint) {
        DebugUtils::LogError("The pendulum lacks the player's body, transform or anchor");
        return;
    }
    Swing(*_playerRb->Value(), *_playerTransform->Value(), _targetPoint->Value());
}

Vec3 CustomPendulum::ChooseDirection(Vec3 horizontalVelocity, const SceneObject& transform) {
    const bool hasInput = _directionalInputDetected && _directionalInputDetected->Value() && _directionalInput;
    if (hasInput)
        return PhysicsUtility::SmoothChangeXZOnlyByRotating(horizontalVelocity, _directionalInput->Value(),
                                                            _swingRotationSpeed);
    if (HasDirection(horizontalVelocity))
        return horizontalVelocity;
    return Utility::AsXZOnlyV3(transform.Forward());
}

void CustomPendulum::Swing(Rigidbody& rb, SceneObject& transform, Vec3 point) {
    const Vec3 horizontal = Utility::AsXZOnlyV3(rb.Velocity());
    targetInputDir = ChooseDirection(horizontal, transform);
    mSwingElapedTime += Time::Delta();
    const float ropeAngle = AngleFromDown(transform.Position(), point);
    SetSwingLabel("swing_angle", "swing_angle: {0}", ropeAngle);
    if (ropeAngle > kReleaseAngle) {
        if (_releaseSwing)
            _releaseSwing->SetValue(true);
        return;
    }
    const Vec3 tangent = PhysicsUtility::GetPerpendicularForce(point, transform.Position(), targetInputDir);
    const bool descending = Utility::IsMovingForward(transform, point, true);
    const float gain = descending ? CalculateAccelerationFromGravity(_gravity, ropeAngle) : 0;
    const WebSwingOptimalPointCalculator& search = WebSwingOptimalPointCalculator::Instance();
    const float speed =
        std::min(std::max(search.InitXZMag(), Length(horizontal)) + gain * Time::Delta(), search.DynamicMaxSpeed());
    rb.SetVelocity(HeldOffWalls(transform.Position(), PhysicsUtility::ModifyXZMagnitude(tangent, speed)));
    if (!mFixedDist && (_instantFixedDist || mSwingElapedTime >= _interpolationDuration))
        mFixedDist = Distance(transform.Position(), point);
    RotateWithPendulum(rb);
}

void CustomPendulum::SetInitialRadius() {
    mInitialRadius = SetInitialRadius(PlayerPosition(), SwingPoint());
}

bool CustomPendulum::AbovePendulumPoint() const {
    const Vec3 fromAnchor = PlayerPosition() - SwingPoint();
    return HasDirection(fromAnchor) && Angle(kDown, fromAnchor) > kNearAnchorHeightAngle;
}

void CustomPendulum::LateUpdate() {
    if (!mFixedDist || !_playerTransform || !_playerTransform->Value())
        return;
    SceneObject& transform = *_playerTransform->Value();
    const Vec3 anchor = SwingPoint();
    // The rope pulls the body back to its length, but never through a wall.
    transform.SetPosition(
        ClearOfBuildings(transform.Position(), anchor + Normalized(transform.Position() - anchor) * *mFixedDist));
}

void CustomPendulum::ResetVariables() {
    mSwingElapedTime = 0;
    mFixedDist.reset();
    mInitialRadius = 0;
}

Vec3 CustomPendulum::GetPerpendicularForce(Vec3 input) const {
    return PhysicsUtility::GetPerpendicularForce(SwingPoint(), PlayerPosition(), input);
}

void CustomPendulum::RotateWithPendulum(Rigidbody& rb) {
    SceneObject& transform = rb.Owner();
    const Quat before = transform.Rotation();
    const Vec3 towardsWeb = WebSwingOptimalPointCalculator::Instance().BuildingHitPoint() - transform.Position();
    const Quat leanFrame = HasDirection(towardsWeb) ? LookRotation(towardsWeb) * Euler(_rotationOffset) : before;
    const Vec3 leanUp = leanFrame * kUp;
    const Vec3 velocity = rb.Velocity();
    const Quat target = HasDirection(velocity) ? LookRotation(velocity, leanUp) : leanFrame;
    const float t = std::clamp(Time::Delta() * _rotationSpeed, 0.0f, 1.0f);
    transform.SetRotation(Lerp(before, target, t));
}

float CustomPendulum::CalculateAccelerationFromGravity(float gravity, float angle) {
    return std::sin(Radians(angle)) * gravity;
}

} // namespace varnel
