#pragma once

#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class Enemy;
class GameSideUI;

/// Counts the enemy hits that follow one another within `_comboDuration` seconds of game time and shows "{n}x Combo"
/// on the side banner. A longer gap starts the count afresh; the banner keeps its text until the next hit.
class PlayerAttackCombo : public Component {
public:
    [[nodiscard]] int ComboCount() const { return m_comboCount; }

private:
    void Start() override;
    void Update() override;
    void OnEnemyHit(Enemy& enemy);

    /// Its instance carries the banner.
    Handle<TemplateVariable> _infoUI;
    float _comboDuration = 1;

    Handle<GameSideUI> m_gameSideUI;
    int m_comboCount = 0;
    float m_lastEnemyHitTime = 0;

    VARNEL_CLASS(PlayerAttackCombo, Component, _infoUI, _comboDuration)
};

} // namespace varnel
