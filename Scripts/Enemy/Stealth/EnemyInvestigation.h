#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/Scene/Component.h"

namespace varnel {

class Enemy;
class TargetMarker;

/// `Red` while the enemy sees the player, `Yellow` while its meter holds or drains.
VARNEL_DEFINE_ENUM(FillColorType, Red, Yellow)

/// An enemy's stealth meter as the player sees it: how full it is and whether the enemy sees the player now. The
/// PlayerDetectionManager writes it; the meter over the enemy's head reads it.
class EnemyInvestigation : public Component {
public:
    using FillColorType = varnel::FillColorType;

    [[nodiscard]] Handle<varnel::Enemy> Enemy() const { return enemy; }
    /// 1 is full; it dips below 0 before the enemy forgets.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    [[nodiscard]] FillColorType FillColor() const { return _fillColor; }
    void SetFillAmount(float amount) { _fillAmount = amount; }
    void SetFillColor(FillColorType color) { _fillColor = color; }
    /// Shows or hides the enemy's meter marker.
    void ActivateTarget(bool value) const;

private:
    Handle<varnel::Enemy> enemy;
    Handle<TargetMarker> _target;
    float _fillAmount = 0;
    FillColorType _fillColor = FillColorType::Red;

    VARNEL_CLASS(EnemyInvestigation, Component, enemy, _target)
};

} // namespace varnel
