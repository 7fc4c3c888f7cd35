/*
 * Chooses and walks to standing spots around the player for enemies in a fight. The shared data
 * asset mirrors the enemy list as a list of bots, which each bot reads to see which spots are
 * taken. GetNewPosition only proposes a spot; a caller has to store it with SetCombatPosition
 * before StartAgent walks there. StopAgent records the time from which WaitingTime counts.
 */
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"

#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {
namespace {

// Far above any ordinary sum of distances, so such a spot loses to every normally ranked one.
constexpr float kRankedOut = 1000000;
/// Metres.
constexpr float kCandidateMarkRadius = 0.25f;
constexpr std::array kCandidateAngles{0.0f, 90.0f, 180.0f, 270.0f};

} // namespace

VARNEL_REGISTER(CombatAIBotDataSO)
VARNEL_REGISTER(CombatAIBot)

float CombatBotAIRepositioningHysteresis::WaitingTime() const {
    // While a move runs LastMoveTime is infinity, which makes this minus infinity, so a moving bot
    // passes no minimum wait.
    return Time::Now() - LastMoveTime;
}

float CombatAIBotDataSO::RangeFor(CharacterCombatType type) const {
    if (const float* range = OptimalRangeToPlayer.Find(type))
        return *range;
    Log::Error("OptimalRangeToPlayer has no entry for {}", type);
    // With a range of 0 all four candidates fall on the player's own position.
    return 0;
}

void CombatAIBotDataSO::Initialize() {
    SingletonAsset::Initialize();
    if (!_enemyListVar) {
        Log::Error("_enemyListVar is null");
        return;
    }
    _enemyList.clear();
    HandleEnemyListChange();
}

void CombatAIBotDataSO::Deinitialize() {
    if (_enemyListVar) {
        _enemyListVar->OnItemAdded.Unsubscribe(this);
        _enemyListVar->OnItemRemoved.Unsubscribe(this);
    }
    SingletonAsset::Deinitialize();
}

void CombatAIBotDataSO::HandleEnemyListChange() {
    // Unsubscribing first keeps a repeated call from leaving two subscriptions, which would add
    // each bot twice.
    _enemyListVar->OnItemAdded.Unsubscribe(this);
    _enemyListVar->OnItemRemoved.Unsubscribe(this);
    _enemyListVar->OnItemAdded.Subscribe(this, &CombatAIBotDataSO::OnEnemyAdded);
    _enemyListVar->OnItemRemoved.Subscribe(this, &CombatAIBotDataSO::OnEnemyRemoved);
    // Enemies already in the list raise no added event, so they are fed in by hand. The loop runs
    // over a copy, so a change to the list meanwhile cannot invalidate it.
    for (const Handle<SceneObject>& enemy : std::vector(_enemyListVar->Items()))
        OnEnemyAdded(enemy);
}

void CombatAIBotDataSO::OnEnemyAdded(Handle<SceneObject> enemy) {
    if (const Handle<CombatAIBot> bot = enemy ? enemy->GetComponent<CombatAIBot>() : nullptr)
        _enemyList.push_back(bot);
}

void CombatAIBotDataSO::OnEnemyRemoved(Handle<SceneObject> enemy) {
    // Also sweeps out bots that no longer exist. Matching by id needs no component lookup on the
    // leaving object.
    std::erase_if(_enemyList, [&](const Handle<CombatAIBot>& bot) { return !bot || bot->Owner().Id() == enemy.Id(); });
}

void CombatAIBot::Start() {
    mNavigationAgent = GetComponent<varnel::NavigationAgent>();
    // The qualified name is needed: inside this class, plain Enemy means the member function.
    _enemy = GetComponent<varnel::Enemy>();
    if (!_aiController)
        _aiController = GetComponent<AIController>();
    if (!_data)
        _data = &CombatAIBotDataSO::Instance();
}

CharacterCombatType CombatAIBot::EnemyType() const {
    return _enemy ? _enemy->EnemyType : CharacterCombatType::Melee;
}

std::optional<Vec3> CombatAIBot::GetNewPosition(bool /*setDestination*/, bool drawGizmos) const {
    const Handle<SceneObject> player = _data ? _data->Player() : nullptr;
    if (!player)
        return std::nullopt;
    const Vec3 center = player->Position();
    const Vec3 u = Utility::FlatDirection(center, Owner().Position());
    const float range = _data->RangeFor(EnemyType());
    std::vector<PointData> free;
    for (const float angle : kCandidateAngles) {
        // With the player at the origin, the bot at (0, 0, 6) and a range of 3, the candidates are
        // (0, 0, 3), one at 3 to each side, and (0, 0, -3). The first is always the one on the
        // bot's own side.
        const Vec3 candidate = center + AngleAxis(angle, kUp) * u * range;
        const bool occupied = CheckIfPointOccupied(candidate);
        if (drawGizmos) {
            const Color color = occupied ? Colors::kRed : Colors::kBlue;
            Gizmos::DrawLine(center, candidate, color);
            Gizmos::DrawWireSphere(candidate, kCandidateMarkRadius, color);
        }
        if (!occupied)
            free.push_back({candidate, GetRanking(candidate)});
    }
    // The earlier candidate wins a tie.
    const auto best = std::ranges::min_element(free, {}, &PointData::Ranking);
    return best == free.end() ? std::nullopt : std::optional(best->Position);
}

Vec3 CombatAIBot::GetNewPosition(Vec3 point, Vec3 center) const {
    return center + Utility::FlatDirection(center, point) * _data->SafeSpace;
}

bool CombatAIBot::CheckIfPointOccupied(Vec3 position, Handle<SceneObject>* collidedEnemy) const {
    const std::vector<Handle<CombatAIBot>>& enemies = _data->EnemyList();
    const auto occupant = std::ranges::find_if(enemies, [&](const Handle<CombatAIBot>& other) {
        // Compares the spots given to the others, not where they stand, so a spot is reserved
        // before its bot arrives. The bot's own spot does not count against it, and one exactly
        // SafeSpace away is still taken.
        return other && other->Id() != Id() && Distance(other->CombatPosition(), position) <= _data->SafeSpace;
    });
    if (occupant == enemies.end())
        return false;
    if (collidedEnemy)
        *collidedEnemy = Handle<SceneObject>::FromId((*occupant)->Owner().Id());
    return true;
}

// Needs _data and a player; GetNewPosition checks both before calling.
float CombatAIBot::GetRanking(Vec3 point) const {
    const float fromBot = Distance(Owner().Position(), point);
    if (fromBot <= _data->MinNewPointDistToCurrent)
        return kRankedOut;
    const float fromPlayer = Distance(_data->Player()->Position(), point);
    // For the four candidates the distance to the player equals the range, so only the bot's own
    // distance decides. In the example of a bot 6 away with a range of 3, the near spot scores 3 +
    // 3 + 0 = 6, the sides about 9.7 and the far one 12.
    return fromBot + fromPlayer + std::abs(fromPlayer - _data->RangeFor(EnemyType()));
}

void CombatAIBot::StartAgent() {
    // The zero vector stands for having no spot yet, so anything within about 0.00001 of the
    // origin counts as unassigned.
    if (SquaredLength(CombatPosition()) < 9.9999994e-11f) {
        Log::Warning("Assigned destination is default for {}, return", Owner().Name());
        return;
    }
    Log::Info("Moving {} to new position", Owner().Name());
    if (!mNavigationAgent)
        return;
    // StopAgent leaves the agent stopped, so that is lifted before the new destination is set.
    if (mNavigationAgent->IsStopped())
        mNavigationAgent->SetStopped(false);
    mNavigationAgent->SetDestination(CombatPosition());
}

void CombatAIBot::StopAgent() {
    if (mNavigationAgent && mNavigationAgent->IsOnNavigationMesh())
        mNavigationAgent->SetStopped(true);
    // Recorded even without an agent or off the mesh, so the waiting time starts in those cases
    // too.
    RepositioningHysteresis.LastMoveTime = Time::Now();
}

bool CombatAIBot::IsStopped() const {
    return mNavigationAgent && mNavigationAgent->IsOnNavigationMesh() && mNavigationAgent->IsStopped();
}

bool CombatAIBot::AgentReachedDestination() const {
    return mNavigationAgent && mNavigationAgent->IsOnNavigationMesh() && Utility::ReachedDestination(*mNavigationAgent);
}

bool CombatAIBot::AgentHasPath() const {
    return mNavigationAgent && mNavigationAgent->IsOnNavigationMesh() && mNavigationAgent->HasPath();
}

bool CombatAIBot::IsMoving() const {
    // Without an agent on the mesh IsStopped is false as well, so it is AgentHasPath that makes
    // the answer false then.
    return !IsStopped() && AgentHasPath() && !AgentReachedDestination();
}

} // namespace varnel
