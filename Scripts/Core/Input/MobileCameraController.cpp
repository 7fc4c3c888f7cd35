/*
 * Feeds the movement of one tracked finger into the two axes of an orbit camera. Awake finds and
 * configures the camera, and Update passes the active touches to Follow, which picks the finger
 * and writes its movement as axis input. That input is a stored value, so it is set back to zero
 * whenever the finger rests, lifts or the component is disabled.
 */
#include "Scripts/Core/Input/MobileCameraController.h"

#include "Engine/Input/Input.h"
#include "Engine/Loop/Screen.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {
namespace {

constexpr float kHorizontalMaxSpeed = 300;
constexpr float kVerticalMaxSpeed = 2;
constexpr float kAxisResponseSeconds = 0.1f;

void Configure(CameraAxis& axis, float maxSpeed) {
    axis.maxSpeed = maxSpeed;
    axis.accelerationTime = kAxisResponseSeconds;
    axis.decelerationTime = kAxisResponseSeconds;
}

} // namespace

VARNEL_REGISTER(MobileCameraController)

void MobileCameraController::Awake() {
    if (!_freeLookCamera)
        _freeLookCamera = GetComponent<OrbitCamera>();
    // A missing camera is only logged; SetInput tests the handle before each write.
    if (!_freeLookCamera) {
        Log::Error("MobileCameraController: no OrbitCamera on {}", Name());
    } else {
        Configure(_freeLookCamera->horizontalAxis, kHorizontalMaxSpeed);
        Configure(_freeLookCamera->verticalAxis, kVerticalMaxSpeed);
    }
    m_halfScreenHeight = static_cast<float>(Screen().height) * 0.5f;
}

void MobileCameraController::OnEnable() {
    Input().SetTouchSupport(true);
}

void MobileCameraController::OnDisable() {
    m_touchID = kNoTouch;
    SetInput({0, 0});
    if (Input().HasTouchSupport())
        Input().SetTouchSupport(false);
}

void MobileCameraController::Update() {
    const std::span<const Touch> touches = Input().ActiveTouches();
    if (touches.empty()) {
        SetInput({0, 0});
        return;
    }
    for (const Touch& touch : touches)
        Follow(touch);
}

void MobileCameraController::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // On a screen 1080 pixels high the limit is 540: a touch at 539 takes over steering, one
        // at 540 does not.
        if (touch.position.y < m_halfScreenHeight)
            m_touchID = touch.id;
        return;
    }
    if (touch.id != m_touchID)
        return;
    if (touch.phase == TouchPhase::Moved) {
        // With the default multiplier, a movement of (20, 10) pixels gives the input (2, 0.02).
        SetInput(touch.delta * _touchSpeedMultiplier);
        return;
    }
    // A finger that merely rests keeps its id and can go on steering when it moves again.
    if (touch.IsLifted())
        m_touchID = kNoTouch;
    SetInput({0, 0});
}

void MobileCameraController::SetInput(Vec2 input) const {
    if (!_freeLookCamera)
        return;
    _freeLookCamera->horizontalAxis.inputValue = input.x;
    _freeLookCamera->verticalAxis.inputValue = input.y;
}

} // namespace varnel
