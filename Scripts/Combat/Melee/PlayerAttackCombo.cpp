/*
 * Counts hits from the global enemy-hit event and writes the running total to the banner, while
 * Update drops the count once the gap is too long.
 */
#include "Scripts/Combat/Melee/PlayerAttackCombo.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/UI/HUD/GameSideUI.h"

namespace varnel {

VARNEL_REGISTER(PlayerAttackCombo)

void PlayerAttackCombo::Start() {
    StaticVariables::OnEnemyHit().Subscribe(this, &PlayerAttackCombo::OnEnemyHit);
}

void PlayerAttackCombo::OnEnemyHit(Enemy&) {
    // Looked up at a hit, and again at later ones until found; hits count even without a banner.
    if (!m_gameSideUI && _infoUI)
        if (const Handle<SceneObject> banner = _infoUI->Value())
            m_gameSideUI = banner->GetComponentInChildren<GameSideUI>();
    ++m_comboCount;
    m_lastEnemyHitTime = Time::Now();
    if (m_gameSideUI)
        m_gameSideUI->SetText(fmt::format("{}x Combo", m_comboCount));
}

void PlayerAttackCombo::Update() {
    // The hit handler does not test the gap, so only this ends a combo.
    if (m_comboCount > 0 && Time::Now() - m_lastEnemyHitTime > _comboDuration)
        m_comboCount = 0;
}

} // namespace varnel
