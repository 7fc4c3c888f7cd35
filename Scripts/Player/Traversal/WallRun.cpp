#include "Scripts/Player/Traversal/WallRun.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"

namespace varnel {
namespace {

/// Stick or flight within this many degrees of straight into the wall starts a run.
constexpr float kIntoWallAngle = 80;
/// Below 10 m/s any approach starts a run.
constexpr float kSlowSquaredSpeed = 100;

/// Bands of the input angle, in degrees, where the run goes straight up or down, or straight along the wall.
constexpr float kVerticalBandLow = 89;
constexpr float kVerticalBandHigh = 91;
constexpr float kAlongBand = 1;
constexpr float kAlongBandReverse = 179;

} // namespace

VARNEL_REGISTER(WallRun)

void WallRun::CheckViableToWallRun() {
    const Vec3 inward = -WallNormal();
    const Handle<Rigidbody> body = Body();
    const Vec3 velocity = body ? body->Velocity() : kZero;
    // Angle reads 0 for a zero vector, so no stick or no motion counts as pointing in.
    const bool viable = Angle(inward, Input()) < kIntoWallAngle || Angle(inward, velocity) < kIntoWallAngle ||
                        SquaredLength(velocity) < kSlowSquaredSpeed;
    if (_startWallRun)
        _startWallRun->SetValue(viable);
}

void WallRun::OrientateWallRunInput() {
    const Vec3 normal = WallNormal();
    mWallFwd = Cross(normal, kUp);
    const Handle<SceneObject> camera = ScriptableVariableHolder::Instance().MainCameraVariable
                                           ? ScriptableVariableHolder::Instance().MainCameraVariable->Value()
                                           : nullptr;
    if (camera) {
        const Vec3 look = camera->Forward();
        if (SquaredLength(look + mWallFwd) < SquaredLength(look - mWallFwd))
            mWallFwd = -mWallFwd;
    }
    mAngle = SignedAngle(mWallFwd, Input(), kUp);

    const Handle<SceneObject> orientation =
        _wallRunOrientationTransform ? _wallRunOrientationTransform->Value() : nullptr;
    if (!orientation)
        return;
    // Facing along the wall with its up axis out of it, then turned on the wall plane towards the stick.
    const Vec3 along = ProjectOnPlane(mWallFwd, normal);
    const Quat onWall = AngleAxis(mAngle, normal) * LookRotation(along, normal);
    const Handle<SceneObject> player = _playerTransform ? _playerTransform->Value() : nullptr;
    orientation->SetPositionAndRotation(player ? player->Position() : orientation->Position(), onWall);
}

void WallRun::SetAnimations(AnimationState& mixer) {
    const Handle<SceneObject> orientation =
        _wallRunOrientationTransform ? _wallRunOrientationTransform->Value() : nullptr;
    const float upward = orientation ? orientation->Forward().y : 0;
    const float turn = std::abs(mAngle);
    float sideways = 0;
    if (turn > kVerticalBandLow && turn < kVerticalBandHigh) {
        sideways = 0;
    } else if (turn < kAlongBand || turn > kAlongBandReverse) {
        const float side = SignedAngle(mWallFwd, -WallNormal(), kUp);
        sideways = turn < kAlongBand ? -1.0f : 1.0f;
        if (side < 0)
            sideways = -sideways;
    } else {
        sideways = -upward / std::tan(glm::radians(mAngle));
    }
    const float magnitude = std::clamp(DirectionInputMag(), 0.0f, 1.0f);
    _wallRunInput = Vec2(sideways * magnitude, upward * magnitude);
    mixer.SetParameter(_wallRunInput);
}

float WallRun::DirectionInputMag() const {
    return _directionInputMag ? _directionInputMag->Value() : 0;
}

Handle<Rigidbody> WallRun::Body() const {
    if (const Handle<Rigidbody> body = _playerRb ? _playerRb->Value() : nullptr)
        return body;
    const Handle<SceneObject> player = _playerTransform ? _playerTransform->Value() : nullptr;
    return player ? player->GetComponent<Rigidbody>() : nullptr;
}

Vec3 WallRun::WallNormal() const {
    return _wallNormal ? _wallNormal->Value() : kZero;
}

Vec3 WallRun::Input() const {
    return _directionInput ? _directionInput->Value() : kZero;
}

} // namespace varnel
