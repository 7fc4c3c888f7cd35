/*
 * Builds a complete fight scene in the fixture's constructor, so that a test body starts with the
 * hero already running its graph. Tests steer the fight through shared variables: they store an
 * enemy in the target, raise the attack trigger and step the world, and the graph reads both. The
 * name of the current state then tells how the fight went.
 */
#pragma once

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {

/// A hero on open ground with the shipped attack tables and hit reactions, in a small graph that attacks on the
/// attack press and reacts to every blow; brawlers are spawned as a test needs them.
class CombatWorldTest : public WorldTest {
protected:
    // Attack has two ways back to Idle: the state finishes, or its animation has played out while
    // the trigger is false. A press still waiting at that moment keeps the second way shut, which
    // leaves room for a follow-up blow.
    static constexpr std::string_view kGraph = R"([
      {"$type": "StateMachine", "$name": "FightGraph",
        "fromAnyState": [{"to": "Hit", "event": "OnHitEvent"}],
        "states": {
          "Idle": {"$type": "StateBase",
            "transitions": [{"to": "Attack", "when": [{"$type": "CheckBoolVar", "valueA": "AttackTrigger"}]}]},
          "Attack": {"$type": "AttackState", "_inputEnemyTarget": "CurrentEnemyTarget",
            "_attackBoolTrigger": "AttackTrigger", "_combatAnimatorHandler": "PlayerCombos",
            "_directionInputMagnitude": "DirectionalInputMagnitude", "_directionInput": "DirectionalInput",
            "_movementSpeed": "PlayerRunSpeed", "_lockedEnemy": "UnderAttackEnemy", "_guestPos": "GuestPosition",
            "transitions": [{"to": "Idle", "finished": true}, {"to": "Idle", "when": [
              {"$type": "CheckAnimationPlayedOut"}, {"$type": "CheckBoolVar", "valueA": "AttackTrigger", "valueB": false}]}]},
          "Hit": {"$type": "PlayerHitState", "_animationDict": "PlayerHitReactions",
            "transitions": [{"to": "Idle", "finished": true}]}}}])";

    /// `graph` replaces kGraph.
    explicit CombatWorldTest(int frameRate = 50, std::string_view graph = kGraph) {
        framesPerSecond = frameRate;
        // The graph must be loaded before the hero below, whose GraphOwner asks for it by name; a
        // replacement therefore has to be called FightGraph too.
        Restart(graph);
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        // Two metres high and centred at y = -1, the box has its top at y = 0, the height at which
        // the hero and most brawlers are placed.
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        // EXPECT is used because a fatal assertion cannot be used in a constructor; a failed load
        // is reported by name and the setup goes on.
        for (const char* name : {"StreetEnemies", "CombatAIBotData"})
            EXPECT_TRUE(Assets().Load(name, Asset::StaticTypeInfo())) << name;
        player = &Spawn(R"({"name": "Hero", "layer": "Player", "components": {
            "Rigidbody": {"constraints": {"rotation": true}},
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.32, "height": 1.8},
            "AnimationComponent": {"defaultAnimation": "Idle"},
            "Player": {"_maxHealth": 100},
            "MeleeAttackAnimationEvents": {},
            "PlayerMeleeAttack": {"_underAttackEnemy": "UnderAttackEnemy"},
            "PlayerHitRelay": {},
            "BindTransform": {"_transformVariable": "PlayerTransform"},
            "GraphOwner": {"graph": "FightGraph", "checksEveryStep": true}}})");
        target = Assets().Load<TransformVariable>("CurrentEnemyTarget");
        trigger = Assets().Load<BoolTriggerVariable>("AttackTrigger");
        Step();
    }

    // The half turn makes the brawler look along -z, so one placed ahead of the hero, at positive
    // z, faces it.
    Handle<CharacterBase> SpawnBrawler(Vec3 position, std::string_view name = "Brawler") {
        SceneObject& enemy = Spawn(fmt::format(R"({{"name": "{}", "template": "MeleeEnemy",
            "position": [{}, {}, {}], "rotation": [0, 180, 0]}})",
                                               name, position.x, position.y, position.z));
        return enemy.GetComponent<CharacterBase>();
    }

    // This only raises the trigger; callers step the world afterwards to let the graph act on it.
    void Press() { trigger->SetValue(true); }
    [[nodiscard]] std::string Current() const { return player->GetComponent<GraphOwner>()->CurrentState()->Name(); }

    Handle<SceneObject> player;
    Handle<TransformVariable> target;
    Handle<BoolTriggerVariable> trigger;
};

} // namespace varnel
