#pragma once

#include "Engine/Objects/Event.h"
#include "Scripts/Core/Variables/PlayerFeats.h"

#include <span>

namespace varnel {

class Collider;
class Enemy;
class ITakedownable;
class SkillData;

/// The game-wide event hub: the player's feats, enemy hits and pausing. Its state belongs to the running world, so a
/// new world starts with no subscribers. Main thread only.
class StaticVariables {
public:
    /// The name of the player graph's cinematics state.
    static constexpr std::string_view CinematicsStateName = "Cinematics State";
    static constexpr std::size_t kCachedHitColliderCount = 10;

    [[nodiscard]] static Event<AerialFreestyleName>& OnFreeStylePerformed();
    [[nodiscard]] static Event<ITakedownable&>& OnTakedownPerformed();
    [[nodiscard]] static Event<SkillData&>& OnAerialSkillPerformed();
    [[nodiscard]] static Event<Enemy&>& OnEnemyHit();
    /// True while the main menu pauses the game.
    [[nodiscard]] static Event<bool>& OnGamePauseStateChanged();
    /// The main menu's resume press, kept here so that the services below the menus can hear it.
    [[nodiscard]] static Event<>& OnResumePressed();

    /// The result buffer of overlap queries that must not allocate. Read what the query reports before the next
    /// query; keep nothing from it.
    [[nodiscard]] static std::span<Handle<Collider>, kCachedHitColliderCount> CachedHitColliders();

    static void InvokeFreeStylePerformed(AerialFreestyleName freestyleName);
    static void InvokeTakedownPerformed(ITakedownable& takedownable);
    static void InvokeAerialSkillPerformed(SkillData& skillData);
    static void InvokeEnemyHit(Enemy& enemy);
    static void InvokeGamePauseStateChanged(bool isPaused);

    /// Calls `callback` whenever the hub reports a feat of that kind, until `owner` ends or the experience events
    /// are cleared. Kinds the hub does not report (a takedown from a grapple point, a taunt, a completed mission)
    /// subscribe nothing.
    static void SubscribeToExpGain(const Object* owner, ExpGainAction action, std::function<void()> callback);
    /// Empties the three feat events; enemy hits and pausing keep their subscribers.
    static void ClearExpGainsEvents();
};

} // namespace varnel
