/*
 * Turns requests for a view into changes on the one orbit camera. Field of view, rings and damping
 * each have a routine handle, and a new eased request stops the routine before it, so the three
 * run side by side without two easings pulling at the same value. In dynamic swing mode a fourth
 * routine wakes at a fixed interval, turns the swing speed into a 0..1 share and restarts the
 * first two with fresh targets. Turning towards a direction has no routine: the caller repeats the
 * call until it returns true.
 */
#include "Scripts/Player/Camera/CameraRigManager.h"

#include "Engine/Loop/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"

namespace varnel {
namespace {

// Degrees from the target at which the easing ends; the last bit is then set outright.
constexpr float kFovTolerance = 0.001f;
constexpr float kDampingTolerance = 0.001f;
constexpr float kVerticalTolerance = 0.01f;
/// Within this many degrees either way the heading counts as aligned.
constexpr float kAlignedDegrees = 5;
constexpr float kSmallestAngleDenominator = 1e-15f;
constexpr float kDefaultUpdateInterval = 0.1f;
/// The share of the anchor search's reachable swing speed below which the swing view never narrows.
constexpr float kReachableSpeedShare = 0.8f;
constexpr float kDefaultDamping = 1;

/// The angle from the camera's horizontal forward to the horizontal direction, negative to the right seen from above.
float SignedHorizontalAngle(Vec3 forward, Vec3 direction) {
    const Vec2 f{forward.x, forward.z};
    const Vec2 d{direction.x, direction.z};
    const float denominator = std::sqrt(SquaredLength(f) * SquaredLength(d));
    // A direction straight up or down has no heading. Zero counts as aligned, so the camera keeps
    // the heading it has.
    if (denominator < kSmallestAngleDenominator)
        return 0;
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    const float angle = Degrees(std::acos(Clamp(Dot(f, d) / denominator, -1, 1)));
    // Forward (0, 1) and direction (1, 0) give 0 * 0 - 1 * 1 = -1, so a target square to the right
    // returns -90.
    return f.x * d.y - f.y * d.x < 0 ? -angle : angle;
}

// Fewer rings, or none, are accepted: `SetOrbits` then changes only the rings given.
void CheckRingCount(ContentReader& reader, std::string_view field, const CameraRigManager::OrbitRigSet& set) {
    if (set.size() > OrbitCamera::kOrbitCount)
        reader.Error(field, "at most three rings: top, middle and bottom");
}

} // namespace

VARNEL_REGISTER(CameraRigManager)

void CameraRigManager::OnLoaded(ContentReader& reader) {
    CheckRingCount(reader, "_defaultRigsConfig", _defaultRigsConfig);
    CheckRingCount(reader, "_swingRigsConfig", _swingRigsConfig);
    CheckRingCount(reader, "_glideRigsConfig", _glideRigsConfig);
    CheckRingCount(reader, "_minSwingRigsConfig", _minSwingRigsConfig);
    CheckRingCount(reader, "_maxSwingRigsConfig", _maxSwingRigsConfig);
}

Handle<OrbitCamera> CameraRigManager::FreeLook() {
    // The search runs only while the handle is empty. The other methods ask here instead of
    // reading `mFreeLook`, so they pick up a new scene's camera.
    if (!mFreeLook)
        mFreeLook = Scenes().FindComponent<OrbitCamera>();
    return mFreeLook;
}

Handle<SceneObject> CameraRigManager::MainCamera() {
    if (!m_mainCamera)
        m_mainCamera = Scenes().FindWithTag("MainCamera");
    return m_mainCamera;
}

void CameraRigManager::SetFOVToDefault() {
    // The loop must end first, or its next update would replace the default view's transitions
    // with swing ones.
    StopDynamicSwingCamera();
    SetFOV(_defaultFOV);
    SetOrbits(_defaultRigsConfig, false);
}

void CameraRigManager::SetFOVToSwing() {
    if (_enableDynamicSwingCamera)
        return StartDynamicSwingCamera();
    SetFOV(_swingFOV);
    SetOrbits(_swingRigsConfig, false);
}

void CameraRigManager::SetFOVToGlide() {
    SetFOV(_glideFOV);
    SetOrbits(_glideRigsConfig, false);
}

void CameraRigManager::SetFOV(float targetValue) {
    StopFOVChangeIfAny();
    if (const Handle<OrbitCamera> camera = FreeLook())
        mFovChangeRoutine = camera->StartRoutine(ChangeFOVRoutine(targetValue));
}

void CameraRigManager::StopFOVChangeIfAny() {
    mFovChangeRoutine.Stop();
}

void CameraRigManager::SetOrbits(const OrbitRigSet& orbits, bool instant) {
    const Handle<OrbitCamera> camera = FreeLook();
    if (!camera)
        return;
    if (!instant) {
        // The new transition starts from wherever the old one left the rings, so a change midway
        // shows no jump.
        mChangeOrbitsRoutine.Stop();
        mChangeOrbitsRoutine = camera->StartRoutine(ChangeOrbitsRoutine(camera, orbits));
        return;
    }
    for (std::size_t i = 0; i < std::min(orbits.size(), camera->orbits.size()); ++i) {
        camera->orbits[i].height = orbits[i].Height;
        camera->orbits[i].radius = orbits[i].Radius;
    }
}

// Moves at a constant rate, so the time depends on the gap: from 50 to 100 degrees at 5 a second
// takes 10 seconds.
Routine CameraRigManager::ChangeFOVRoutine(float targetValue) {
    const Handle<OrbitCamera> camera = FreeLook();
    while (std::abs(camera->fieldOfView - targetValue) > kFovTolerance) {
        camera->fieldOfView = MoveTowards(camera->fieldOfView, targetValue, _fovChangeRate * Time::Delta());
        DebugUtils::LogFormat("Changing FOV progress: {0}", camera->fieldOfView);
        co_await NextFrame();
    }
    DebugUtils::Log("FOV change completed");
    camera->fieldOfView = targetValue;
}

// `targetConfig` is taken by value because the routine outlives the call: the dynamic camera
// passes a temporary that is gone by the first resume. Unlike the field of view, a ring change
// takes the same time whatever the gap, 1 / `_orbitsLerpingSpeed` seconds.
Routine CameraRigManager::ChangeOrbitsRoutine(Handle<OrbitCamera> camera, OrbitRigSet targetConfig) const {
    const std::size_t count = std::min(targetConfig.size(), camera->orbits.size());
    // Blending from a saved start, not from the current rings, keeps the pace even and lands on
    // the target at `t` = 1.
    OrbitRigSet start(count);
    for (std::size_t i = 0; i < count; ++i)
        start[i] = {camera->orbits[i].height, camera->orbits[i].radius};
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() * _orbitsLerpingSpeed;
        const float t = Clamp01(progress);
        for (std::size_t i = 0; i < count; ++i) {
            camera->orbits[i].height = Lerp(start[i].Height, targetConfig[i].Height, t);
            camera->orbits[i].radius = Lerp(start[i].Radius, targetConfig[i].Radius, t);
        }
        co_await NextFrame();
    }
}

void CameraRigManager::StartDynamicSwingCamera() {
    mDynamicSwingCameraRoutine.Stop();
    // Set before the routine starts, since its loop ends as soon as it finds the flag false.
    m_isInDynamicSwingMode = true;
    if (const Handle<OrbitCamera> camera = FreeLook())
        mDynamicSwingCameraRoutine = camera->StartRoutine(DynamicSwingCameraRoutine());
}

// Ends the update loop only. `SetFOVToDefault` follows it with transitions of its own, which
// replace whatever the loop started last.
void CameraRigManager::StopDynamicSwingCamera() {
    m_isInDynamicSwingMode = false;
    mDynamicSwingCameraRoutine.Stop();
    mDynamicSwingCameraRoutine = {};
}

void CameraRigManager::UpdateDynamicSwingCameraImmediate() {
    if (m_isInDynamicSwingMode)
        UpdateDynamicSwingCamera();
}

// Nothing moves here; the next dynamic update picks the values up. The speeds may come in either
// order, as `SwingSpeedShare` copes with a reversed range.
void CameraRigManager::SetDynamicSwingParameters(float minSpeed, float maxSpeed, float minFOV, float maxFOV) {
    _minSwingSpeed = minSpeed;
    _maxSwingSpeed = maxSpeed;
    _minSwingFOV = minFOV;
    _maxSwingFOV = maxFOV;
}

void CameraRigManager::SetDynamicSwingCurves(const Curve& fovCurve, const Curve& orbitCurve) {
    _swingFOVCurve = fovCurve;
    _swingOrbitCurve = orbitCurve;
}

void CameraRigManager::SetDynamicFeatures(bool enableFOV, bool enableOrbits) {
    _enableDynamicFOV = enableFOV;
    _enableDynamicOrbits = enableOrbits;
}

Routine CameraRigManager::DynamicSwingCameraRoutine() {
    // 10 updates a second give 0.1 seconds; a rate of zero or less takes the default instead of
    // dividing by zero.
    const float interval = _dynamicCameraUpdateRate > 0 ? 1 / _dynamicCameraUpdateRate : kDefaultUpdateInterval;
    while (m_isInDynamicSwingMode) {
        UpdateDynamicSwingCamera();
        co_await Seconds(interval);
    }
}

// Each update restarts the transitions from the current view. With a ring speed of 1 and ten
// updates a second, a ring transition covers about a tenth of its gap before the next replaces it,
// so the rings slow down as they near a steady target.
void CameraRigManager::UpdateDynamicSwingCamera() {
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    const Handle<Rigidbody> body = player ? player->GetComponent<Rigidbody>() : nullptr;
    if (!body)
        return;
    const Vec3 velocity = body->Velocity();
    // Vertical speed is left out, so a straight fall does not widen the view by itself.
    m_currentSwingSpeed = Length(Vec2(velocity.x, velocity.z));
    // The view opens up to most of the speed the swing can reach, not only to the speed of the moment.
    if (const Handle<WebSwingOptimalPointCalculator> search = WebSwingOptimalPointCalculator::Existing())
        m_currentSwingSpeed = std::max(m_currentSwingSpeed, kReachableSpeedShare * search->DynamicMaxSpeed());

    const float share = SwingSpeedShare(m_currentSwingSpeed);
    // A curve value of 0.5 between 80 and 120 degrees asks for 100. The clamp keeps a curve that
    // overshoots inside the range.
    if (_enableDynamicFOV)
        SetFOV(_minSwingFOV + Clamp01(_swingFOVCurve.Evaluate(share)) * (_maxSwingFOV - _minSwingFOV));
    if (_enableDynamicOrbits)
        SetOrbits(DynamicOrbits(_swingOrbitCurve.Evaluate(share)), false);
}

// At 12 in a range of 5 to 40 this gives 7 / 35 = 0.2. In the reversed range, 40 to 5, the same
// speed gives -28 / -35 = 0.8. Equal ends would divide by zero and so give 0.
float CameraRigManager::SwingSpeedShare(float speed) const {
    if (_maxSwingSpeed == _minSwingSpeed)
        return 0;
    const float clamped =
        Clamp(speed, std::min(_minSwingSpeed, _maxSwingSpeed), std::max(_minSwingSpeed, _maxSwingSpeed));
    return Clamp01((clamped - _minSwingSpeed) / (_maxSwingSpeed - _minSwingSpeed));
}

CameraRigManager::OrbitRigSet CameraRigManager::DynamicOrbits(float share) const {
    // Rings are blended in pairs by index, so both sets need the same count; otherwise the fixed
    // swing rings stand in.
    if (_minSwingRigsConfig.empty() || _minSwingRigsConfig.size() != _maxSwingRigsConfig.size()) {
        Log::Warning("Dynamic orbit configurations are not properly set up!");
        return _swingRigsConfig;
    }
    const float t = Clamp01(share);
    OrbitRigSet orbits(_minSwingRigsConfig.size());
    for (std::size_t i = 0; i < orbits.size(); ++i)
        orbits[i] = {Lerp(_minSwingRigsConfig[i].Height, _maxSwingRigsConfig[i].Height, t),
                     Lerp(_minSwingRigsConfig[i].Radius, _maxSwingRigsConfig[i].Radius, t)};
    return orbits;
}

void CameraRigManager::ChangeDamping(float targetDampingValue, float speed) {
    mDampingChangeRoutine.Stop();
    if (const Handle<OrbitCamera> camera = FreeLook())
        mDampingChangeRoutine =
            camera->StartRoutine(ChangeDampingRoutine(targetDampingValue, speed < 0 ? _dampingTransitionSpeed : speed));
}

Routine CameraRigManager::ChangeDampingRoutine(float targetDampingValue, float speed) {
    const Handle<OrbitCamera> camera = FreeLook();
    for (bool isSettled = false; !isSettled;) {
        // Each pass counts as settled until one axis is found off target. An axis is moved before
        // it is tested, so all of them advance in every pass.
        isSettled = true;
        for (Orbit& orbit : camera->orbits) {
            for (int axis = 0; axis < 3; ++axis) {
                float& damping = orbit.damping[axis];
                damping = MoveTowards(damping, targetDampingValue, speed * Time::Delta());
                isSettled = isSettled && std::abs(damping - targetDampingValue) <= kDampingTolerance;
            }
        }
        co_await NextFrame();
    }
}

void CameraRigManager::ChangeDamping(OrbitCamera& camera, float value) {
    for (Orbit& orbit : camera.orbits)
        orbit.damping = Vec3(value);
}

void CameraRigManager::ChangeDamping(OrbitCamera& camera, int rigIndex, float value) {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (rigIndex >= 0 && rigIndex < std::ssize(camera.orbits))
        camera.orbits[static_cast<std::size_t>(rigIndex)].damping = Vec3(value);
}

void CameraRigManager::ChangeToWorldSpaceBinding() {
    if (const Handle<OrbitCamera> camera = FreeLook()) {
        camera->bindingMode = BindingMode::WorldSpace;
        ChangeDamping(*camera, 0);
    }
}

void CameraRigManager::ChangeToDefaultBinding() {
    if (const Handle<OrbitCamera> camera = FreeLook()) {
        camera->bindingMode = BindingMode::LazyFollow;
        ChangeDamping(*camera, kDefaultDamping);
    }
}

// Without a camera there is nothing to align, so a caller that waits for alignment does not wait for ever.
bool CameraRigManager::LookTowardsDirection(Vec3 dir, float deltaTime, bool ignoreX, float multiplier, Vec2 clampYAxis,
                                            std::optional<float> customLookSpeedX,
                                            std::optional<float> customLookSpeedY) {
    const Handle<OrbitCamera> camera = FreeLook();
    if (!camera)
        return true;
    const float speedX = customLookSpeedX.value_or(_lookTowardsOrientationSpeed.x);
    const float speedY = customLookSpeedY.value_or(_lookTowardsOrientationSpeed.y);

    bool isAligned = true;
    if (!ignoreX) {
        const Handle<SceneObject> view = MainCamera();
        const float angle = SignedHorizontalAngle((view ? *view : camera->Owner()).Forward(), dir);
        if (std::abs(angle) > kAlignedDegrees) {
            // A target to the right has a negative angle and gets a positive request. The
            // request's size does not depend on the angle left.
            camera->horizontalAxis.value = (angle < 0 ? speedX : -speedX) * multiplier;
            isAligned = false;
        }
    }

    // Maps the slope onto 0..1: with a multiplier of 1, level gives 0.5, straight up 0 and
    // straight down 1.
    float yTarget = Clamp01((1 - dir.y * multiplier) * 0.5f);
    if (clampYAxis != Vec2())
        yTarget = Clamp(yTarget, clampYAxis.x, clampYAxis.y);
    float& vertical = camera->verticalAxis.value;
    // At speed 1 a frame of 1/60 second closes a sixtieth of the gap. The clamp keeps a long frame
    // from overshooting.
    vertical += Clamp01(speedY * deltaTime) * (yTarget - vertical);

    if (const Handle<GameManager> game = GameManager::Instance()) {
        _labelBuffer.clear();
        fmt::format_to(std::back_inserter(_labelBuffer), "camera_y: {}", vertical);
        game->SetLabel("camera_y", _labelBuffer, "swing");
    }
    return isAligned && std::abs(vertical - yTarget) < kVerticalTolerance;
}

bool CameraRigManager::LookTowardsPoint(Vec3 targetPos, float deltaTime, bool ignoreX, float multiplier,
                                        Vec2 clampYAxis, std::optional<float> customLookSpeedX,
                                        std::optional<float> customLookSpeedY) {
    const Handle<OrbitCamera> camera = FreeLook();
    if (!camera)
        return true;
    const Handle<SceneObject> aim = camera->lookAt ? camera->lookAt : camera->follow;
    const Vec3 from = aim ? aim->Position() : camera->Owner().Position();
    return LookTowardsDirection(Normalized(targetPos - from), deltaTime, ignoreX, multiplier, clampYAxis,
                                customLookSpeedX, customLookSpeedY);
}

void CameraRigManager::ActivateSpeedFX(bool isActive) {
    const Handle<SceneObject> effect = _speedFXTransform ? _speedFXTransform->Value() : nullptr;
    if (!effect)
        return Log::Warning("SpeedFXTransform is not assigned.");
    effect->SetActive(isActive);
    if (!isActive)
        return;
    // Looked up on the first showing and kept; searched for again only when the handle is empty.
    if (!m_speedFX)
        m_speedFX = effect->GetComponentInChildren<ParticleSystem>();
    if (m_speedFX)
        m_speedFX->Play();
}

} // namespace varnel
