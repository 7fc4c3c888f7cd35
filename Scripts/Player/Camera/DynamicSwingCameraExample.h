#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"

namespace varnel {

class CameraRigManager;

/// Pushes its own dynamic swing camera settings into the camera rig when its scene starts, and offers hooks to try
/// the dynamic camera by hand.
class DynamicSwingCameraExample : public Component {
public:
    void TestDynamicCamera();
    void StopDynamicCamera();
    void UpdateCameraImmediately();
    void ToggleDynamicFOV();
    void ToggleDynamicOrbits();

private:
    void Start() override;
    void Update() override;

    bool _enableDynamicCamera = true;
    bool _enableDynamicFOV = true;
    bool _enableDynamicOrbits = true;
    float _minSwingSpeed = 5;
    float _maxSwingSpeed = 40;
    float _minSwingFOV = 80;
    float _maxSwingFOV = 120;
    Curve _fovCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve _orbitCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Logs the swing speed every frame while the dynamic camera runs.
    bool _showDebugInfo = true;
    Handle<CameraRigManager> _cameraManager;

    VARNEL_CLASS(DynamicSwingCameraExample, Component, _enableDynamicCamera, _enableDynamicFOV, _enableDynamicOrbits,
                 _minSwingSpeed, _maxSwingSpeed, _minSwingFOV, _maxSwingFOV, _fovCurve, _orbitCurve, _showDebugInfo,
                 TestDynamicCamera, StopDynamicCamera, UpdateCameraImmediately, ToggleDynamicFOV, ToggleDynamicOrbits)
};

} // namespace varnel
