#pragma once

#include "Engine/Cameras/OrbitCamera.h"

namespace varnel {

/// Turns the player camera with the right stick and with the mouse dragged while its right button is held. Finger
/// drags are the MobileCameraController's; this writes the axes only while its own devices steer, and lets go once.
class CameraOrbitInput : public Component {
private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    [[nodiscard]] Vec2 StickPush() const;
    [[nodiscard]] Vec2 MousePush();

    /// The one on the same object unless set.
    Handle<OrbitCamera> _freeLookCamera;
    /// At full deflection, the share of each axis's top speed.
    Vec2 _stickSpeed{0.6f, 0.6f};
    /// Axis push per pixel of mouse movement: x for the heading, y for the height.
    Vec2 _mouseSpeedMultiplier{0.15f, 0.1f};

    std::optional<Vec2> m_lastMousePosition;
    bool m_isSteering = false;

    VARNEL_CLASS(CameraOrbitInput, Component, _freeLookCamera, _stickSpeed, _mouseSpeedMultiplier)
};

} // namespace varnel
