#include "Scripts/Player/Camera/CameraOrbitInput.h"

#include "Engine/Input/Input.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {
namespace {

constexpr std::string_view kStick = "<Gamepad>/rightStick";
constexpr std::string_view kDragButton = "<Mouse>/rightButton";
/// An axis push lasts one frame of this length.
constexpr float kPushFrame = 1.0f / 60;

} // namespace

VARNEL_REGISTER(CameraOrbitInput)

void CameraOrbitInput::Awake() {
    if (!_freeLookCamera)
        _freeLookCamera = GetComponent<OrbitCamera>();
    if (!_freeLookCamera)
        Log::Error("CameraOrbitInput: no OrbitCamera on {}", Name());
}

void CameraOrbitInput::OnDisable() {
    m_lastMousePosition.reset();
    m_isSteering = false;
}

// After the touch controller's Update, so that a stick or mouse that steers wins over a resting finger.
void CameraOrbitInput::LateUpdate() {
    if (!_freeLookCamera)
        return;
    const Vec2 push = StickPush() + MousePush();
    const bool isSteering = push != Vec2();
    if (!isSteering && !m_isSteering)
        return;
    m_isSteering = isSteering;
    _freeLookCamera->horizontalAxis.inputValue = push.x;
    _freeLookCamera->verticalAxis.inputValue = push.y;
}

// A held stick turns at the same speed at any frame rate, so its push grows with the frame's length. Up looks up,
// which lowers the camera on its rings.
Vec2 CameraOrbitInput::StickPush() const {
    const std::optional<Control> stick = Control::FromPath(kStick);
    const Vec2 value = stick ? Input().Value(*stick) : Vec2();
    return Vec2(value.x, -value.y) * _stickSpeed * (Time::RealDelta() / kPushFrame);
}

// Dragging moves the view like a finger does.
Vec2 CameraOrbitInput::MousePush() {
    if (!Input().IsHeld(kDragButton)) {
        m_lastMousePosition.reset();
        return {};
    }
    const Vec2 position = Input().MousePosition();
    const Vec2 moved = m_lastMousePosition ? position - *m_lastMousePosition : Vec2();
    m_lastMousePosition = position;
    return moved * _mouseSpeedMultiplier;
}

} // namespace varnel
