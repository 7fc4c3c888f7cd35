#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

// Test behaviours of the effect scenes, not used by the game. They read the keyboard directly rather than the game's
// input actions.
namespace varnel {

/// Shakes a camera's local position while shakeDuration is above 0; something else sets it to start a shake.
class CameraShake : public Component {
public:
    /// Its own object when not set.
    Handle<SceneObject> camTransform;
    /// Seconds left.
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos;

private:
    void OnEnable() override;
    void Update() override;

    VARNEL_CLASS(CameraShake, Component, camTransform, shakeDuration, shakeAmount, decreaseFactor, originalPos)
};

/// Turns its object about its own up axis, 10 degrees a second.
class Rotate : public Component {
public:
    static constexpr float kDegreesPerSecond = 10;

private:
    void Update() override;

    VARNEL_CLASS(Rotate, Component)
};

/// Space drops a copy of the shield effect at its place, in the scene root, for delayToDestroy seconds.
class SpawnShield : public Component {
public:
    float delayToDestroy = 5;
    Handle<Template> shieldVFX;
    Vec3 shieldOffset;

private:
    void Update() override;

    VARNEL_CLASS(SpawnShield, Component, delayToDestroy, shieldVFX, shieldOffset)
};

} // namespace varnel
