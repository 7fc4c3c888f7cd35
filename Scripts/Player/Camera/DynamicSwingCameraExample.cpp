/*
 * Copies the swing settings of this component into the camera rig once at Start, then forwards the
 * manual hooks to that rig. The hooks and the debug log share the rig handle that Start fills, so
 * they do nothing until it has run and found a rig. The toggles flip the rig's own flags and leave
 * the fields of this component as they were.
 */
#include "Scripts/Player/Camera/DynamicSwingCameraExample.h"

#include "Engine/Core/Log.h"
#include "Scripts/Player/Camera/CameraRigManager.h"

namespace varnel {
namespace {

std::string_view Enabled(bool isEnabled) {
    return isEnabled ? "enabled" : "disabled";
}

} // namespace

VARNEL_REGISTER(DynamicSwingCameraExample)

void DynamicSwingCameraExample::Start() {
    // A failed lookup is caught here, so a scene without a rig logs one error and goes on. The
    // handle then stays empty, and the other methods test it before each use.
    try {
        _cameraManager = &CameraRigManager::Instance();
    } catch (const std::runtime_error&) {
        Log::Error("DynamicSwingCameraExample: the camera rig was not found");
        return;
    }
    _cameraManager->SetDynamicSwingParameters(_minSwingSpeed, _maxSwingSpeed, _minSwingFOV, _maxSwingFOV);
    _cameraManager->SetDynamicSwingCurves(_fovCurve, _orbitCurve);
    _cameraManager->SetDynamicFeatures(_enableDynamicFOV, _enableDynamicOrbits);
}

void DynamicSwingCameraExample::Update() {
    if (_showDebugInfo && _cameraManager && _cameraManager->IsInDynamicSwingMode())
        Log::Info("Dynamic Swing Camera Active - Speed: {:.1f}", _cameraManager->GetCurrentSwingSpeed());
}

void DynamicSwingCameraExample::TestDynamicCamera() {
    if (!_cameraManager)
        return;
    _cameraManager->StartDynamicSwingCamera();
    Log::Info("Dynamic swing camera test started");
}

void DynamicSwingCameraExample::StopDynamicCamera() {
    if (!_cameraManager)
        return;
    _cameraManager->StopDynamicSwingCamera();
    Log::Info("Dynamic swing camera stopped");
}

void DynamicSwingCameraExample::UpdateCameraImmediately() {
    if (!_cameraManager)
        return;
    _cameraManager->UpdateDynamicSwingCameraImmediate();
    Log::Info("Dynamic swing camera updated immediately");
}

void DynamicSwingCameraExample::ToggleDynamicFOV() {
    if (!_cameraManager)
        return;
    // The new state is derived from the rig, not from _enableDynamicFOV, so it stays right when
    // something else has switched the feature. The log reads it back after the change.
    _cameraManager->EnableDynamicFOV(!_cameraManager->IsDynamicFOVEnabled());
    Log::Info("Dynamic FOV: {}", Enabled(_cameraManager->IsDynamicFOVEnabled()));
}

void DynamicSwingCameraExample::ToggleDynamicOrbits() {
    if (!_cameraManager)
        return;
    _cameraManager->EnableDynamicOrbits(!_cameraManager->IsDynamicOrbitsEnabled());
    Log::Info("Dynamic Orbits: {}", Enabled(_cameraManager->IsDynamicOrbitsEnabled()));
}

} // namespace varnel
