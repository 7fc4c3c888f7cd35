#pragma once

#include "Engine/Cameras/OrbitCamera.h"
#include "Engine/Math/Curve.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Camera/SkillCameraHandler.h"

namespace varnel {

class ParticleSystem;

/// The one way game code moves the player camera: the orbit camera of the loaded scenes, found on first use and
/// again whenever the one it knew is gone. States and skills ask for a mode, for damping, for the speed lines or to
/// turn towards a direction; every change is a smooth transition. The transitions run on the camera's own object,
/// so they stop with it, and advance on game time, so they stand still in a pause. Without a camera every request
/// does nothing.
class CameraRigManager : public SingletonAsset<CameraRigManager> {
public:
    /// One ring of the orbit camera. A set holds three: top, middle, bottom.
    struct OrbitRigConfig {
        float Height = 0;
        float Radius = 0;

        VARNEL_RECORD(OrbitRigConfig, Height, Radius)
    };
    using OrbitRigSet = std::vector<OrbitRigConfig>;

    [[nodiscard]] varnel::SkillCameraHandler& SkillCameraHandler() { return _skillCameraHandler; }

    // Modes.
    /// Ends the dynamic swing camera and eases to the default view.
    void SetFOVToDefault();
    /// The dynamic swing camera when enabled, else the fixed swing view.
    void SetFOVToSwing();
    /// Leaves a running dynamic swing camera alone.
    void SetFOVToGlide();
    void SetRigsToDefault() { SetOrbits(_defaultRigsConfig, true); }
    void SetRigsToSwing() { SetOrbits(_swingRigsConfig, true); }
    void SetRigsToGlide() { SetOrbits(_glideRigsConfig, true); }

    // Field of view (degrees) and rings.
    /// Replaces a running field-of-view transition.
    void SetFOV(float targetValue);
    void StopFOVChangeIfAny();
    /// Only the rings that the set covers change. Not instant: replaces a running ring transition.
    void SetOrbits(const OrbitRigSet& orbits, bool instant);

    // The dynamic swing camera: ten times a second, the player's swing speed sets the view.
    void StartDynamicSwingCamera();
    /// The view stays where it is.
    void StopDynamicSwingCamera();
    /// One update now, only while the dynamic camera runs.
    void UpdateDynamicSwingCameraImmediate();
    [[nodiscard]] float GetCurrentSwingSpeed() const { return m_currentSwingSpeed; }
    [[nodiscard]] bool IsInDynamicSwingMode() const { return m_isInDynamicSwingMode; }
    [[nodiscard]] bool IsDynamicFOVEnabled() const { return _enableDynamicFOV; }
    [[nodiscard]] bool IsDynamicOrbitsEnabled() const { return _enableDynamicOrbits; }
    void SetDynamicSwingParameters(float minSpeed, float maxSpeed, float minFOV, float maxFOV);
    void SetDynamicSwingCurves(const Curve& fovCurve, const Curve& orbitCurve);
    void SetDynamicFeatures(bool enableFOV, bool enableOrbits);
    void EnableDynamicFOV(bool enable) { _enableDynamicFOV = enable; }
    void EnableDynamicOrbits(bool enable) { _enableDynamicOrbits = enable; }

    // Damping: seconds for the camera to catch up with the player, the same on all axes of all three rings.
    /// Both ease towards the target at `speed` a second; a negative speed means the authored transition speed.
    void ChangeDamping(float targetDampingValue, float speed);
    void ChangeDampingMoveTowards(float targetDampingValue, float speed) { ChangeDamping(targetDampingValue, speed); }
    static void ChangeDamping(OrbitCamera& camera, float value);
    /// 0 is the top ring, 1 the middle, 2 the bottom; another index is ignored.
    static void ChangeDamping(OrbitCamera& camera, int rigIndex, float value);
    /// The heading stays put while the player moves; no damping.
    void ChangeToWorldSpaceBinding();
    /// The heading trails the player; damping 1.
    void ChangeToDefaultBinding();

    /// One step of turning the camera towards `dir`: the heading by a one-frame turn request (unless `ignoreX`),
    /// the height on the rings eased by `deltaTime`. True when both are aligned. A zero `clampYAxis` clamps nothing.
    bool LookTowardsDirection(Vec3 dir, float deltaTime, bool ignoreX, float multiplier, Vec2 clampYAxis,
                              std::optional<float> customLookSpeedX = {}, std::optional<float> customLookSpeedY = {});
    /// The same towards the direction from the camera's aim to `targetPos`.
    bool LookTowardsPoint(Vec3 targetPos, float deltaTime, bool ignoreX, float multiplier, Vec2 clampYAxis,
                          std::optional<float> customLookSpeedX = {}, std::optional<float> customLookSpeedY = {});

    /// Shows or hides the speed lines, and plays them when shown.
    void ActivateSpeedFX(bool isActive);

    /// The orbit camera of the loaded scenes, if any.
    [[nodiscard]] Handle<OrbitCamera> FreeLook();

    void OnLoaded(ContentReader& reader) override;

private:
    void UpdateDynamicSwingCamera();
    /// Where the speed lies in the swing speed range, 0..1.
    [[nodiscard]] float SwingSpeedShare(float speed) const;
    [[nodiscard]] OrbitRigSet DynamicOrbits(float share) const;
    [[nodiscard]] Handle<SceneObject> MainCamera();
    Routine ChangeFOVRoutine(float targetValue);
    Routine ChangeOrbitsRoutine(Handle<OrbitCamera> camera, OrbitRigSet targetConfig) const;
    Routine ChangeDampingRoutine(float targetDampingValue, float speed);
    Routine DynamicSwingCameraRoutine();

    varnel::SkillCameraHandler _skillCameraHandler;
    /// x: the heading's turn request per look-towards call; y: the share of the height gap closed per second.
    Vec2 _lookTowardsOrientationSpeed{1, 1};
    /// Degrees a second.
    float _fovChangeRate = 5;
    float _defaultFOV = 50;
    /// When the dynamic swing camera is off.
    float _swingFOV = 100;
    float _glideFOV = 100;
    /// Share of a ring transition done per second.
    float _orbitsLerpingSpeed = 1;
    OrbitRigSet _defaultRigsConfig;
    OrbitRigSet _swingRigsConfig;
    OrbitRigSet _glideRigsConfig;
    bool _enableDynamicSwingCamera = true;
    /// Metres a second, mapped onto 0..1.
    float _minSwingSpeed = 5;
    float _maxSwingSpeed = 40;
    bool _enableDynamicFOV = true;
    float _minSwingFOV = 80;
    float _maxSwingFOV = 120;
    Curve _swingFOVCurve = Curve::EaseInOut(0, 0, 1, 1);
    bool _enableDynamicOrbits = true;
    /// The rings at the slow and the fast end of the speed range.
    OrbitRigSet _minSwingRigsConfig;
    OrbitRigSet _maxSwingRigsConfig;
    Curve _swingOrbitCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Updates a second.
    float _dynamicCameraUpdateRate = 10;
    /// Its rigid body gives the swing speed.
    Handle<TransformVariable> _player;
    Handle<TransformVariable> _lookAtTransform;
    Handle<TransformVariable> _speedFXTransform;
    /// Damping change a second, for callers that pass a negative speed.
    float _dampingTransitionSpeed = 2;

    Handle<OrbitCamera> mFreeLook;
    RoutineHandle mFovChangeRoutine;
    RoutineHandle mChangeOrbitsRoutine;
    RoutineHandle mDynamicSwingCameraRoutine;
    RoutineHandle mDampingChangeRoutine;
    Handle<SceneObject> m_mainCamera;
    Handle<ParticleSystem> m_speedFX;
    bool m_isInDynamicSwingMode = false;
    float m_currentSwingSpeed = 0;
    std::string _labelBuffer;

    VARNEL_CLASS(CameraRigManager, CustomAsset, _skillCameraHandler, _lookTowardsOrientationSpeed, _fovChangeRate,
                 _defaultFOV, _swingFOV, _glideFOV, _orbitsLerpingSpeed, _defaultRigsConfig, _swingRigsConfig,
                 _glideRigsConfig, _enableDynamicSwingCamera, _minSwingSpeed, _maxSwingSpeed, _enableDynamicFOV,
                 _minSwingFOV, _maxSwingFOV, _swingFOVCurve, _enableDynamicOrbits, _minSwingRigsConfig,
                 _maxSwingRigsConfig, _swingOrbitCurve, _dynamicCameraUpdateRate, _player, _lookAtTransform,
                 _speedFXTransform, _dampingTransitionSpeed)
};

} // namespace varnel
