#pragma once

#include "Engine/Cameras/OrbitCamera.h"
#include "Engine/Input/Touchscreen.h"

namespace varnel {

/// Turns the player camera with a finger dragged across the screen. Only a touch that begins in the lower half
/// steers, so the upper half stays free for buttons; the latest such touch wins.
class MobileCameraController : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Follow(const Touch& touch);
    void SetInput(Vec2 input) const;

    /// The one on the same object unless set.
    Handle<OrbitCamera> _freeLookCamera;
    /// Axis input per pixel of finger movement: x for the horizontal axis, y for the vertical one.
    Vec2 _touchSpeedMultiplier{0.1f, 0.002f};

    static constexpr int kNoTouch = -1;
    int m_touchID = kNoTouch;
    /// Pixels from the bottom; taken once, at creation.
    float m_halfScreenHeight = 0;

    VARNEL_CLASS(MobileCameraController, Component, _freeLookCamera, _touchSpeedMultiplier)
};

} // namespace varnel
