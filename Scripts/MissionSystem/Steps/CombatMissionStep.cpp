/*
 * Runs a fight as a countdown: StartStep spawns the enemies of all locations and subscribes to
 * their deaths, OnEnemyDeath takes each dead one off the list, and the last death completes the
 * step. _enemies and m_spawnedEnemies shrink together, while m_totalEnemies is fixed once spawning
 * ends. UpdateStep only refreshes the lock-on target, or completes a fight that spawned nobody.
 * CompleteStep and CancelStep both end the subscriptions through ReleaseEnemies.
 */
#include "Scripts/MissionSystem/Steps/CombatMissionStep.h"

#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/Player/Combat/PlayerCombatManager.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(CombatMissionStep)

namespace {

constexpr std::string_view kObjective = "Eliminate enemies\n{}/{}";

} // namespace

std::string CombatMissionStep::StepInfo() const {
    // Shows those left over the total: five spawned and two dead gives 3/5.
    return fmt::format(kObjective, m_spawnedEnemies, m_totalEnemies);
}

std::optional<Vec3> CombatMissionStep::Target() const {
    const Handle<SceneObject> player = Scenes().FindWithTag("Player");
    std::optional<Vec3> nearest;
    for (const Handle<Enemy>& enemy : _enemies) {
        if (!enemy || enemy->IsDead())
            continue;
        const Vec3 position = enemy->Owner().Position();
        // Without a player the first living enemy is kept, since there is no distance to compare.
        if (!nearest || (player && Distance(position, player->Position()) < Distance(*nearest, player->Position())))
            nearest = position;
    }
    return nearest;
}

bool CombatMissionStep::StartStep() {
    MissionStep::StartStep();
    ScreenFade::Instance().FadeOut();
    for (const CombatLocationData& location : Locations) {
        for (const SpawnPointData& record : location.EnemySpawnPoints) {
            const Handle<Enemy> enemy = record.Spawn();
            if (!enemy)
                continue;
            enemy->OnDeath.Unsubscribe(this, &CombatMissionStep::OnEnemyDeath);
            enemy->OnDeath.Subscribe(this, &CombatMissionStep::OnEnemyDeath);
            _enemies.push_back(enemy);
            ++m_spawnedEnemies;
        }
    }
    // Taken after the loops, so a record whose spawn failed counts in neither number.
    m_totalEnemies = m_spawnedEnemies;
    if (const Handle<BoolVariable> detected = ScriptableVariableHolder::Instance().IsPlayerDetected)
        detected->SetValue(!IsStealth);
    return true;
}

void CombatMissionStep::UpdateStep() {
    if (m_totalEnemies > 0) {
        // The hero's blows go to the enemy the lock-on chooses, frame by frame.
        PlayerCombatManager::Instance().FindTarget();
        return;
    }
    Log::Warning("CombatMissionStep: the fight has no enemies; the step completes");
    CompleteStep();
}

void CombatMissionStep::OnEnemyDeath(CharacterBase& enemy) {
    // An enemy not on the list is ignored, so a second report of the same death cannot lower the
    // count twice.
    const auto counted = std::ranges::find(_enemies, Handle<Enemy>::FromId(enemy.Id()));
    if (counted == _enemies.end())
        return;
    enemy.OnDeath.Unsubscribe(this, &CombatMissionStep::OnEnemyDeath);
    _enemies.erase(counted);
    --m_spawnedEnemies;
    Log::Info("Enemy {} died. {} enemies left.", enemy.Name(), m_spawnedEnemies);
    // List and count are already lowered, so StepInfo gives the new figure; the last death clears
    // the text instead.
    if (const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance())
        runner->UpdateMissionInfo(m_spawnedEnemies > 0 ? StepInfo() : "");
    else
        Log::Error("MissionSequenceRunner not found!");
    if (m_spawnedEnemies == 0)
        CompleteStep();
}

bool CombatMissionStep::CompleteStep() {
    ReleaseEnemies();
    PlayerCombatManager::Instance().SetTargetToNull();
    return MissionStep::CompleteStep();
}

// The enemies go with the mission; the runner that gives the mission up drops the alarm.
void CombatMissionStep::CancelStep() {
    ReleaseEnemies();
}

void CombatMissionStep::ReleaseEnemies() {
    // The list is emptied before the loop, so a second call finds nothing to do; enemies already
    // gone are skipped.
    for (const Handle<Enemy>& enemy : std::exchange(_enemies, {}))
        if (enemy)
            enemy->OnDeath.Unsubscribe(this, &CombatMissionStep::OnEnemyDeath);
}

} // namespace varnel
