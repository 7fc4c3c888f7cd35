#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

#include <optional>

namespace varnel {

class Image;

/// A detector of its own, apart from the stealth meters: while the player tagged "Player" stands within
/// `detectionRadius` metres, inside the cone of `detectionAngle` degrees round this object's forward and in clear
/// view past `obstacleLayer`, its value rises to 1; out of range or out of the cone it falls to 0; seen range and
/// cone but blocked, it holds. The value shows in `detectionFillImage`.
class EnemyDetectionSystem : public Component {
public:
    float detectionRadius = 10;
    /// The whole cone, in degrees.
    float detectionAngle = 120;
    /// Units a second.
    float detectionFillSpeed = 0.5f;
    float detectionDecaySpeed = 0.2f;
    LayerMask obstacleLayer;
    Handle<Image> detectionFillImage;

    [[nodiscard]] float Value() const { return _value; }
    [[nodiscard]] bool IsPlayerDetected() const { return isPlayerDetected; }

private:
    void Start() override;
    void Update() override;
    /// Nothing when the player is out of range or cone; otherwise whether the view is clear.
    [[nodiscard]] std::optional<bool> CanSee(const SceneObject& player) const;

    Handle<SceneObject> _player;
    float _value = 0;
    bool isPlayerDetected = false;

    VARNEL_CLASS(EnemyDetectionSystem, Component, detectionRadius, detectionAngle, detectionFillSpeed,
                 detectionDecaySpeed, obstacleLayer, detectionFillImage)
};

} // namespace varnel
