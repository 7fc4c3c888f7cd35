/*
 * Fills or drains a single detection value each frame from the three-way answer of CanSee, then
 * copies it to the fill image.
 */
#include "Scripts/Enemy/Stealth/EnemyDetectionSystem.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Graphics/Image.h"

namespace varnel {

VARNEL_REGISTER(EnemyDetectionSystem)

void EnemyDetectionSystem::Start() {
    _player = Scenes().FindWithTag("Player");
    if (!_player)
        Log::Error("Player not found! Make sure the player has the 'Player' tag.");
    if (!detectionFillImage)
        Log::Error("Detection Fill Image not assigned!");
}

std::optional<bool> EnemyDetectionSystem::CanSee(const SceneObject& player) const {
    const Vec3 toPlayer = player.Position() - Owner().Position();
    const float distance = Length(toPlayer);
    if (distance > detectionRadius)
        return std::nullopt;
    if (distance > 0 && Angle(Owner().Forward(), toPlayer) > detectionAngle / 2)
        return std::nullopt;
    // The ray ends at the player, so an obstacle behind the player does not count; at distance 0
    // there is no direction to divide out, and the view counts as clear.
    return distance == 0 || !Physics::Raycast(Owner().Position(), toPlayer / distance, distance, obstacleLayer);
}

void EnemyDetectionSystem::Update() {
    if (!_player)
        return;
    const std::optional<bool> seen = CanSee(*_player);
    // A blocked view matches neither branch, so value and flag both keep their last state. At the
    // default speeds an empty value fills in 2 s and a full one drains in 5 s.
    if (!seen) {
        _value = std::max(_value - detectionDecaySpeed * Time::Delta(), 0.0f);
        isPlayerDetected = false;
    } else if (*seen) {
        _value = std::min(_value + detectionFillSpeed * Time::Delta(), 1.0f);
        isPlayerDetected = true;
    }
    if (detectionFillImage)
        detectionFillImage->fillAmount = _value;
}

} // namespace varnel
