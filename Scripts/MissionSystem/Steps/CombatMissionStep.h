#pragma once

#include "Scripts/MissionSystem/Entities/SpawnRecords.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

class CharacterBase;

/// One place of a fight and the enemies that stand there.
struct CombatLocationData {
    std::vector<SpawnPointData> EnemySpawnPoints;

    VARNEL_RECORD(CombatLocationData, EnemySpawnPoints)
};

/// A fight: spawns the enemies of all its locations, alerted or, with IsStealth, unaware of the player, shows
/// "Eliminate enemies" with the count left, and completes when the last of them has died. A fight with no enemy logs
/// that and completes on its first frame. Each enemy counts once; the bodies stay for the mission's clean-up. A fight
/// given up before its end leaves nobody alerted.
class CombatMissionStep : public MissionStep {
public:
    std::vector<CombatLocationData> Locations;
    bool IsStealth = false;

    [[nodiscard]] std::string StepInfo() const override;
    /// The living enemy nearest the player.
    [[nodiscard]] std::optional<Vec3> Target() const override;
    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

    [[nodiscard]] int EnemiesLeft() const { return m_spawnedEnemies; }
    [[nodiscard]] int TotalEnemies() const { return m_totalEnemies; }
    void OnEnemyDeath(CharacterBase& enemy);

private:
    void ReleaseEnemies();

    std::vector<Handle<Enemy>> _enemies;
    int m_spawnedEnemies = 0;
    int m_totalEnemies = 0;

    VARNEL_CLASS(CombatMissionStep, MissionStep, Locations, IsStealth)
};

} // namespace varnel
