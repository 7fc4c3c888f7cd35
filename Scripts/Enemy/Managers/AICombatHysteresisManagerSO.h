#pragma once

#include "Scripts/Core/Singletons/AssetBehaviourSingleton.h"

namespace varnel {

class AICombatHysteresisManagerMB;
class CombatAIBot;
class CombatAIBotDataSO;

/// Keeps the enemies that are not attacking standing around the player, at most one move per `_checkFrequency`
/// seconds. A bot goes to a new spot only when that brings it nearer its ideal spot (or takes it further) by more
/// than a threshold that falls from y to x as the bot stands still for `_maxTime` seconds, so the group settles
/// instead of shuffling. Its host runs only while the player is detected.
class AICombatHysteresisManagerSO
    : public AssetBehaviourSingleton<AICombatHysteresisManagerSO, AICombatHysteresisManagerMB> {
public:
    void OnBehaviourUpdate() override;
    void OnPlayerDetectedAction(bool value);
    /// The next bot after the last one checked that may move, and its proposed spot.
    [[nodiscard]] bool IterateToNextBotIndex(Vec3& position);
    /// Gives the bot the spot and queues its walk there; a bot whose queue refuses the walk warns and keeps its spot
    /// and its waiting time.
    void StartMoving(CombatAIBot& bot, Vec3 newPos);
    /// The threshold for a bot that has waited that long, for gains of that sign.
    [[nodiscard]] float ThresholdFor(float gain, float waitingTime) const;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Check();

    Handle<CombatAIBotDataSO> _data;
    /// Seconds between checks.
    float _checkFrequency = 1;
    /// Metres: a nearer spot is not worth a move.
    float _minPosDiffToMove = 2;
    /// (x, y): the threshold after standing `_maxTime` seconds, and right after a move; metres.
    Vec2 _fwdHystTreshold{0.5f, 2};
    Vec2 _backHystTreshold{1, 3};
    float _maxTime = 4;
    /// Metres: a walking bot this near its destination, or whose new spot is this near it, keeps walking.
    float threshold_distToCurrWait = 1;
    float threshold_distCurrWaitToNewWait = 1;

    int mLastEnemyRepositionCheckIndex = 0;
    float m_lastCheckTime = 0;

    VARNEL_CLASS(AICombatHysteresisManagerSO, CustomAsset, _data, _checkFrequency, _minPosDiffToMove, _fwdHystTreshold,
                 _backHystTreshold, _maxTime, threshold_distToCurrWait, threshold_distCurrWaitToNewWait)
};

class AICombatHysteresisManagerMB
    : public SingletonBehaviour<AICombatHysteresisManagerSO, AICombatHysteresisManagerMB> {
    VARNEL_CLASS(AICombatHysteresisManagerMB, Component)
};

} // namespace varnel
