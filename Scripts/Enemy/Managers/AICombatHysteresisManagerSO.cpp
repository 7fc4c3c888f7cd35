/*
 * Picks at most one enemy per check interval and decides whether a new spot is worth the walk.
 * Each update passes the interval gate to a round-robin search, which leaves its choice in a
 * shared index; the check then weighs the gain against a threshold set by how long the bot has
 * stood. A move that passes is queued as one compound command, whose completion restarts the bot's
 * waiting time. Changes of the detection variable switch the host object on and off, from
 * initialization until deinitialization.
 */
#include "Scripts/Enemy/Managers/AICombatHysteresisManagerSO.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/CompoundCommand.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Scripts/Enemy/AI/Commands/Movement/RotateTowardsCommand.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Enemy/Character/EnemyData.h"
#include "Scripts/Enemy/Character/EnemyHit.h"

#include <limits>

namespace varnel {
namespace {

/// So that every bot starts a detection with the lowest threshold.
constexpr float kLongAgo = -1000;

/// The enemy's graph plays its hit reactions, which the queue does not see: a reeling enemy is not sent elsewhere.
bool IsBeingHit(const CombatAIBot& bot) {
    const Handle<EnemyHit> hit = bot.GetComponent<EnemyHit>();
    // An enemy without the hit component counts as not being hit.
    return hit && hit->IsBeingHit();
}

} // namespace

VARNEL_REGISTER(AICombatHysteresisManagerSO)
VARNEL_REGISTER(AICombatHysteresisManagerMB)

void AICombatHysteresisManagerSO::Initialize() {
    AssetBehaviourSingleton::Initialize();
    m_lastCheckTime = 0;
    if (!_data || !_data->PlayerDetectedVar() || !World::IsPlaying())
        return;
    // Unsubscribing first keeps a repeated Initialize from leaving two subscriptions, which would
    // run the handler twice per change.
    _data->PlayerDetectedVar()->OnValueChanged.Unsubscribe(this);
    _data->PlayerDetectedVar()->OnValueChanged.Subscribe(this, &AICombatHysteresisManagerSO::OnPlayerDetectedAction);
    // Brings the host in line with the current detection state at once instead of at the next
    // change.
    BehaviourInstance()->Owner().SetActive(_data->PlayerDetected());
}

void AICombatHysteresisManagerSO::Deinitialize() {
    if (_data && _data->PlayerDetectedVar())
        _data->PlayerDetectedVar()->OnValueChanged.Unsubscribe(this);
    AssetBehaviourSingleton::Deinitialize();
}

void AICombatHysteresisManagerSO::OnPlayerDetectedAction(bool value) {
    if (value)
        Log::Info("Player detected, activating CombatBotAIRepositioningHysteresisManager");
    else
        Log::Info("Player lost, deactivating CombatBotAIRepositioningHysteresisManager");
    if (const Handle<AICombatHysteresisManagerMB> host = BehaviourInstance())
        host->Owner().SetActive(value);
    // Runs on loss as well as on detection. It also overwrites the infinity of a bot that is still
    // walking; that walk's completion then writes a real time.
    for (const Handle<CombatAIBot>& bot : _data->EnemyList())
        if (bot)
            bot->RepositioningHysteresis.LastMoveTime = kLongAgo;
}

void AICombatHysteresisManagerSO::OnBehaviourUpdate() {
    const float now = Time::Now();
    if (now - m_lastCheckTime < _checkFrequency)
        return;
    // Stamped before the list is looked at, so an empty list is also logged only once per
    // interval.
    m_lastCheckTime = now;
    if (!_data || _data->EnemyList().empty()) {
        Log::Info("Enemy list is 0, return");
        return;
    }
    Check();
}

// Blends linearly from y at no wait to x at `_maxTime`. With the default forward band (0.5, 2) and
// 4 seconds, a bot that has waited 2 seconds gets 2 + (0.5 - 2) * 0.5 = 1.25 m. A gain of exactly
// 0 uses the forward band, and a `_maxTime` of 0 or less gives x at once.
float AICombatHysteresisManagerSO::ThresholdFor(float gain, float waitingTime) const {
    const Vec2 band = gain >= 0 ? _fwdHystTreshold : _backHystTreshold;
    const float t = _maxTime > 0 ? std::clamp(waitingTime / _maxTime, 0.0f, 1.0f) : 1.0f;
    return band.y + (band.x - band.y) * t;
}

// Needs a valid `_data`, which OnBehaviourUpdate has tested before the call.
void AICombatHysteresisManagerSO::Check() {
    Vec3 spot;
    if (!IterateToNextBotIndex(spot) || !_data->Player())
        return;
    // The search returned true, so the index stands on a bot whose handle it has just tested.
    CombatAIBot& bot = *_data->EnemyList()[static_cast<std::size_t>(mLastEnemyRepositionCheckIndex)];
    const Vec3 position = bot.Owner().Position();
    const Vec3 player = _data->Player()->Position();
    // The ideal spot lies on the line from player to bot, at the range of the bot's type. With a
    // range of 4 m, a bot 10 m away is 6 m from it; a proposed spot at 5 m on the same line is 1 m
    // from it, a gain of 5. A negative gain means the spot is further from the ideal than the bot
    // is now.
    const Vec3 ideal = player - Normalized(player - position) * _data->RangeFor(bot.EnemyType());
    const float gain = Distance(ideal, position) - Distance(ideal, spot);
    Log::Info("{} distChanged: {}", bot.Owner().Name(), gain);
    // Redirecting a walking bot clears its queue and starts again with a turn, so it must pass two
    // more tests first.
    if (bot.IsMoving()) {
        const std::string& name = bot.Owner().Name();
        Log::Info("In motion hysteresis for {}", name);
        const Vec3 destination = bot.CombatPosition();
        if (Distance(destination, position) < threshold_distToCurrWait) {
            Log::Info("Not enough threshold_distToCurrWait to move for {}", name);
            return;
        }
        if (Distance(destination, spot) < threshold_distCurrWaitToNewWait) {
            Log::Info("Not enough threshold_distCurrWaitToNewWait to move for {}", name);
            return;
        }
    }
    const float threshold = ThresholdFor(gain, bot.RepositioningHysteresis.WaitingTime());
    // The size of the gain decides, not its sign: with a backward threshold of 3, a gain of -3.5
    // still moves the bot.
    if (std::abs(gain) <= threshold) {
        Log::Info("not enough dist change ({}) for {} to move {} with current hyst {}", std::abs(gain),
                  bot.Owner().Name(), gain >= 0 ? "forward" : "backwards", threshold);
        return;
    }
    StartMoving(bot, spot);
}

bool AICombatHysteresisManagerSO::IterateToNextBotIndex(Vec3& position) {
    const std::vector<Handle<CombatAIBot>>& bots = _data->EnemyList();
    const int count = static_cast<int>(bots.size());
    position = kZero;
    for (int tried = 0; tried < count; ++tried) {
        // Starts after the last bot checked and tries each index once, that bot's own last. The
        // modulo also brings an old index back into range when the list has shrunk: 4 with three
        // bots left gives 5 % 3 = 2. An empty list never enters the loop, so there is no division
        // by zero.
        mLastEnemyRepositionCheckIndex = (mLastEnemyRepositionCheckIndex + 1) % count;
        const Handle<CombatAIBot>& bot = bots[static_cast<std::size_t>(mLastEnemyRepositionCheckIndex)];
        // Bots with scripted commands are passed over because StartMoving clears the queue and
        // would wipe them out.
        if (!bot || !bot->AiController() || !bot->AiController()->CanReceiveCommands ||
            bot->AiController()->HasScriptedCommands() || IsBeingHit(*bot) || !Utility::IsInView(bot->Owner()))
            continue;
        const std::optional<Vec3> spot = bot->GetNewPosition(true, false);
        if (!spot || Distance(*spot, bot->Owner().Position()) <= _minPosDiffToMove)
            continue;
        position = *spot;
        return true;
    }
    return false;
}

// The bot takes the spot and counts as moving only once its move is queued: a dropped move would otherwise hold
// the spot against the others and keep the bot at the threshold for a fresh move with nothing to end it.
void AICombatHysteresisManagerSO::StartMoving(CombatAIBot& bot, Vec3 newPos) {
    const Handle<EnemyDataBehaviour> data = bot.GetComponent<EnemyDataBehaviour>();
    const Handle<AIController> controller = bot.AiController();
    const auto drop = [&bot] { Log::Warning("{} cannot take a move now", bot.Owner().Name()); };
    // Tested before the queue is cleared, so a bot refused here keeps the commands it has.
    if (!data || !controller || !controller->CanReceiveCommands)
        return drop();
    const Vec3 toSpot = Utility::AsXZOnlyV3(newPos - bot.Owner().Position());
    // Measured from the new spot, because the bot makes this last turn after arriving. Without a
    // player it turns to face back the way it came.
    const Vec3 toPlayer = _data->Player() ? Utility::AsXZOnlyV3(_data->Player()->Position() - newPos) : -toSpot;
    using Entry = Handle<AnimationSO> EnemyDataSO::EnemyAnimationData::*;
    const auto animation = [&](Entry entry) {
        return std::make_shared<PlayAnimationCommand>(data->TransitionOf(entry),
                                                      PlayAnimationCommand::kDefaultFadeSeconds,
                                                      PlayAnimationCommand::kDefaultFadeSeconds, false);
    };
    auto move = std::make_shared<CompoundCommand>(std::vector<std::shared_ptr<CommandBase>>{
        std::make_shared<RotateTowardsCommand>(toSpot, RotateTowardsCommand::kDefaultSpeed,
                                               RotateTowardsCommand::kDefaultTolerance),
        animation(&EnemyDataSO::EnemyAnimationData::MovingForwardAnimation),
        std::make_shared<MoveToPositionCommand>(newPos, MovementCommand::kDefaultStoppingDistance),
        animation(&EnemyDataSO::EnemyAnimationData::CombatIdleAnimation),
        std::make_shared<RotateTowardsCommand>(toPlayer, RotateTowardsCommand::kDefaultSpeed,
                                               RotateTowardsCommand::kDefaultTolerance)});
    // The command may outlive the bot, so the callback holds a handle it can test, not the
    // reference.
    const Handle<CombatAIBot> handle = Handle<CombatAIBot>::FromId(bot.Id());
    move->OnCommandCompleted.Subscribe(&bot, [handle] {
        if (handle)
            handle->RepositioningHysteresis.LastMoveTime = Time::Now();
    });
    // Clears whatever the bot was doing, so the new move does not wait behind an old one.
    controller->ForceStopAndClearCommands();
    if (!controller->EnqueueCommand(move))
        return drop();
    bot.SetCombatPosition(newPos);
    // Stands for a move under way until the completion callback replaces it with the time of
    // arrival.
    bot.RepositioningHysteresis.LastMoveTime = std::numeric_limits<float>::infinity();
}

} // namespace varnel
