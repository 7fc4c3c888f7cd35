#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Core/Variables/Observable.h"
#include "Scripts/Enemy/Character/Enemy.h"

#include <limits>
#include <optional>

namespace varnel {

class AIController;
class CombatAIBot;

/// A spot a bot might take, and how it ranks: lower is better.
struct PointData {
    Vec3 Position = kZero;
    float Ranking = 0;
};

/// How long a bot has stood still, and the spot it was given around the player.
struct CombatBotAIRepositioningHysteresis {
    /// Game seconds at which the bot last stopped or finished a move; infinity while a move runs.
    float LastMoveTime = 0;
    ObservableVector3 AssignedDestination;

    [[nodiscard]] float WaitingTime() const;
};

/// What all combat bots share: who is in the fight, where the player is, and how far from the player each kind of
/// enemy stands.
class CombatAIBotDataSO : public SingletonAsset<CombatAIBotDataSO> {
public:
    /// Metres between a proposed spot and another bot's spot.
    float SafeSpace = 2;
    /// Metres from the player, by kind.
    OrderedMap<CharacterCombatType, float> OptimalRangeToPlayer;
    /// A spot this close to the bot, in metres, is not worth moving to.
    float MinNewPointDistToCurrent = 1;

    [[nodiscard]] Handle<BoolVariable> PlayerDetectedVar() const { return _playerDetectedVar; }
    [[nodiscard]] bool PlayerDetected() const { return _playerDetectedVar && _playerDetectedVar->Value(); }
    [[nodiscard]] Handle<SceneObject> Player() const { return _player ? _player->Value() : nullptr; }
    /// The bots of the enemies in the fight, in the order they joined.
    [[nodiscard]] const std::vector<Handle<CombatAIBot>>& EnemyList() const { return _enemyList; }
    /// The distance for a kind; 0, with an error, for a kind the table lacks.
    [[nodiscard]] float RangeFor(CharacterCombatType type) const;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void HandleEnemyListChange();
    void OnEnemyAdded(Handle<SceneObject> enemy);
    void OnEnemyRemoved(Handle<SceneObject> enemy);

    Handle<ScriptableListTransform> _enemyListVar;
    Handle<BoolVariable> _playerDetectedVar;
    Handle<TransformVariable> _player;
    std::vector<Handle<CombatAIBot>> _enemyList;

    VARNEL_CLASS(CombatAIBotDataSO, CustomAsset, _enemyListVar, _playerDetectedVar, _player, SafeSpace,
                 OptimalRangeToPlayer, MinNewPointDistToCurrent)
};

/// Lets an enemy stand around the player in a fight: proposes one of four spots on the circle that suits its kind,
/// and walks its agent to the spot it is given. It does not walk until the repositioning has given it a spot.
class CombatAIBot : public Component {
public:
    CombatBotAIRepositioningHysteresis RepositioningHysteresis;

    [[nodiscard]] Vec3 CombatPosition() const { return RepositioningHysteresis.AssignedDestination.Value(); }
    void SetCombatPosition(Vec3 position) { RepositioningHysteresis.AssignedDestination.SetValue(position); }
    [[nodiscard]] CharacterCombatType EnemyType() const;
    [[nodiscard]] Handle<varnel::Enemy> Enemy() const { return _enemy; }
    [[nodiscard]] Handle<AIController> AiController() const { return _aiController; }

    /// The best free spot around the player, or none when all four are taken or there is no player. `drawGizmos`
    /// draws the four candidates, red when taken and blue when free; `setDestination` changes nothing.
    [[nodiscard]] std::optional<Vec3> GetNewPosition(bool setDestination, bool drawGizmos) const;
    /// `SafeSpace` from `center`, on the level line towards `point`.
    [[nodiscard]] Vec3 GetNewPosition(Vec3 point, Vec3 center) const;
    /// Whether another bot's spot lies within SafeSpace of the position; that bot's object when so.
    [[nodiscard]] bool CheckIfPointOccupied(Vec3 position, Handle<SceneObject>* collidedEnemy = nullptr) const;
    /// Lower is better; a spot where the bot stands ranks last.
    [[nodiscard]] float GetRanking(Vec3 point) const;

    /// Walks towards CombatPosition; a bot that has no spot yet warns and stays.
    void StartAgent();
    /// Halts, and counts as having stopped now.
    void StopAgent();
    [[nodiscard]] bool IsStopped() const;
    [[nodiscard]] bool AgentReachedDestination() const;
    [[nodiscard]] bool AgentHasPath() const;
    [[nodiscard]] bool IsMoving() const;

private:
    void Start() override;

    Handle<AIController> _aiController;
    Handle<CombatAIBotDataSO> _data;
    Handle<varnel::Enemy> _enemy;
    Handle<varnel::NavigationAgent> mNavigationAgent;

    VARNEL_CLASS(CombatAIBot, Component, _aiController, _data)
};

} // namespace varnel
