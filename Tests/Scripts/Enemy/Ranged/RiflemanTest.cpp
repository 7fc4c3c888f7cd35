#include "Engine/Graphs/State.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/Fighting/AttackCommandNew.h"
#include "Scripts/Enemy/Ranged/BulletPool.h"
#include "Scripts/Enemy/Ranged/EnemyAIFirearmHandler.h"
#include "Scripts/Enemy/Ranged/EnemyAIFirearmIKHandler.h"
#include "Scripts/Enemy/Ranged/FirearmWeapon.h"
#include "Scripts/Enemy/Ranged/Projectile.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A rifleman, armed as the fight scene arms it, facing a target that stands still on open ground.
class RiflemanTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    RiflemanTest() {
        framesPerSecond = GetParam();
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        target = Spawn(R"({"name": "Target", "layer": "Player", "position": [0, 0, 8], "components": {
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.32, "height": 1.8},
            "SimpleCharacter": {"_maxHealth": 1000}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})")
                     .GetComponent<CharacterBase>();
        rifleman = &Spawn(R"({"template": "RifleEnemy", "components": {
            "EnemyWeaponMount": {"_weaponAsset": "Rifle"}}})");
        Step();
        handler = rifleman->GetComponent<EnemyAIFirearmHandler>();
        handler->OnFire.Subscribe(&listener, [this] { shotTimes.push_back(Time::Now()); });
        target->OnHealthChange.Subscribe(&listener, [this](float current, float) { health.push_back(current); });
    }

    /// Aims and fires as the shooting attack does, after the animation of each frame.
    void AimFor(float seconds) {
        const Subscription late = World::On(Phase::LateUpdate).Subscribe(&listener, [this] { handler->Aim(); });
        Run(seconds);
        World::On(Phase::LateUpdate).Unsubscribe(late);
    }

    Handle<CharacterBase> target;
    SceneObject* rifleman = nullptr;
    Handle<EnemyAIFirearmHandler> handler;
    std::vector<float> shotTimes;
    std::vector<float> health;
};

// A burst is five shots a fire period apart, reported over one period after the fifth; every bullet that lands
// takes the weapon's damage, whatever the frame rate.
TEST_P(RiflemanTest, ABurstIsFiveShotsAndEachHitHurtsAlike) {
    ASSERT_TRUE(handler->Weapon());
    int stops = 0;
    handler->OnFiringStop.Subscribe(&listener, [&](EnemyAIFirearmHandler&) { ++stops; });
    const float rate = handler->FireRate();
    const float start = Time::Now();
    handler->StartFiring();
    AimFor(2);
    ASSERT_EQ(shotTimes.size(), 5u);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(handler->IsFiring());
    EXPECT_NEAR(shotTimes.front() - start, rate, 1.0f / static_cast<float>(framesPerSecond) + 0.001f);
    ASSERT_FALSE(health.empty());
    float before = 1000;
    for (const float after : health) {
        EXPECT_FLOAT_EQ(before - after, handler->Weapon()->Damage);
        before = after;
    }
    EXPECT_GE(health.size(), 3u) << "a target that stands still is hit by most of the burst";
}

// Stopping resets the burst, and the next one fires five again; nothing flies or fires in a pause.
TEST_P(RiflemanTest, StoppingResetsAndAPauseHoldsEverything) {
    handler->StartFiring();
    AimFor(0.3f);
    handler->StopFiring();
    EXPECT_EQ(handler->FireCount(), 0);
    const std::size_t before = shotTimes.size();
    handler->StartFiring();
    AimFor(0.2f);
    Time::SetScale(0);
    Step();
    const std::size_t shotsAtPause = shotTimes.size();
    std::vector<Vec3> bullets;
    for (const auto& bullet : Scenes().FindComponents<BulletProjectile>(SceneObject::Search::IncludeInactive))
        if (bullet->Owner().IsActiveInHierarchy())
            bullets.push_back(bullet->Owner().Position());
    ASSERT_FALSE(bullets.empty());
    AimFor(1);
    EXPECT_EQ(shotTimes.size(), shotsAtPause);
    std::vector<Vec3> after;
    for (const auto& bullet : Scenes().FindComponents<BulletProjectile>(SceneObject::Search::IncludeInactive))
        if (bullet->Owner().IsActiveInHierarchy())
            after.push_back(bullet->Owner().Position());
    EXPECT_EQ(after, bullets);
    Time::SetScale(1);
    AimFor(2);
    EXPECT_EQ(shotTimes.size() - before, 5u);
}

// A burst aims and fires in the late step. The enemy's own graph gives one, and its burst is fired whole; a driver
// that gives none, the behaviour tree's decorator, sees the attack end at once, unfired and failed.
TEST_P(RiflemanTest, ABurstIsFiredOnlyUnderADriverThatGivesTheLateStep) {
    SceneObject& underTree = Spawn(R"({"template": "RifleEnemy", "position": [2, 0, 0], "components": {
        "EnemyWeaponMount": {"_weaponAsset": "Rifle"}, "GraphOwner": {"graph": {"$type": "BehaviourTree",
          "root": {"$type": "ScriptedBehaviorDecorator"}}}}})");
    Step();
    int treeShots = 0;
    underTree.GetComponent<EnemyAIFirearmHandler>()->OnFire.Subscribe(&listener, [&] { ++treeShots; });
    std::vector<bool> ends;
    const auto shoot = [&](SceneObject& enemy) {
        EXPECT_TRUE(enemy.GetComponent<EnemyAttackSelector>()->TrySelectAndExecuteAttack());
        auto attack = std::make_shared<AttackCommandNew>(&target->Owner());
        attack->OnCommandCompleted.Subscribe(&listener, [&](bool success) { ends.push_back(success); });
        EXPECT_TRUE(enemy.GetComponent<AIController>()->EnqueueCommand(attack));
        return attack;
    };
    const auto treeAttack = shoot(underTree);
    ASSERT_TRUE(RunUntil([&] { return treeAttack->CommandCompleted(); }, 0.5f));
    EXPECT_EQ(ends, std::vector{false});
    EXPECT_EQ(treeShots, 0);

    const auto graphAttack = shoot(*rifleman);
    ASSERT_TRUE(RunUntil([&] { return graphAttack->CommandCompleted(); }, 6));
    EXPECT_EQ(ends, (std::vector{false, true}));
    EXPECT_EQ(shotTimes.size(), 5u);
}

// The bot's attack state gives no late step, so it leaves a burst alone: it finishes at once, laser off, and nothing
// is fired.
TEST_P(RiflemanTest, TheBotsAttackStateDoesNotShoot) {
    SceneObject& bot = Spawn(R"({"template": "RifleEnemy", "position": [2, 0, 0], "components": {
        "EnemyWeaponMount": {"_weaponAsset": "Rifle"}, "GraphOwner": {"graph": {"$type": "StateMachine", "states": {
          "Attack": {"$type": "AIBotAttackState", "_playerTransformVar": "PlayerTransform",
            "transitions": [{"to": "Done", "finished": true}]},
          "Done": {}}}}}})");
    ASSERT_TRUE(bot.GetComponent<EnemyAttackSelector>()->TrySelectAndExecuteAttack());
    int shots = 0;
    bot.GetComponent<EnemyAIFirearmHandler>()->OnFire.Subscribe(&listener, [&] { ++shots; });
    Step(2);
    EXPECT_EQ(bot.GetComponent<GraphOwner>()->CurrentState()->Name(), "Done");
    Run(2);
    EXPECT_EQ(shots, 0);
}

// A target that disappears mid-burst ends the attack as failed, and the rifleman stops: laser off, no more shots.
TEST_P(RiflemanTest, AVanishedTargetEndsTheBurstAndTheLaser) {
    ASSERT_TRUE(rifleman->GetComponent<EnemyAttackSelector>()->TrySelectAndExecuteAttack());
    auto attack = std::make_shared<AttackCommandNew>(&target->Owner());
    std::vector<bool> ends;
    attack->OnCommandCompleted.Subscribe(&listener, [&](bool success) { ends.push_back(success); });
    ASSERT_TRUE(rifleman->GetComponent<AIController>()->EnqueueCommand(attack));
    const Handle<SceneObject> laser = &handler->Weapon()->LaserScope.LaserLine()->Owner();
    ASSERT_TRUE(RunUntil([&] { return handler->IsFiring(); }, 2));
    ASSERT_TRUE(laser->IsActiveInHierarchy());
    target->Owner().Destroy();
    Step(2);
    EXPECT_EQ(ends, std::vector{false});
    EXPECT_FALSE(laser->IsActiveInHierarchy());
    EXPECT_FALSE(handler->IsFiring());
    const std::size_t shots = shotTimes.size();
    Run(1);
    EXPECT_EQ(shotTimes.size(), shots);
}

// Past the angle limit the aim turns back towards where the barrel points along the arc, keeping its reach: a
// quarter of the way for a target 12.5 degrees past a limit of 60.
TEST_P(RiflemanTest, TheAimFadesAlongTheArcPastItsAngleLimit) {
    Handle<EnemyAIFirearmIKHandler> aim = Spawn(R"({"components": {"EnemyAIFirearmIKHandler": {"_angleLimit": 60}}})")
                                              .GetComponent<EnemyAIFirearmIKHandler>();
    aim->Weapon = handler->Weapon();
    const SceneObject& muzzle = handler->Weapon()->MuzzleOrSelf();
    const Vec3 forward = muzzle.Forward();
    const Vec3 side = Normalized(glm::cross(forward, kUp));
    const Vec3 toTarget = AngleAxis(72.5f, side) * forward * 5.0f;
    const Vec3 direction = aim->GetIKDirection(muzzle.Position() + toTarget);
    EXPECT_NEAR(Length(direction), 5, 0.001f);
    EXPECT_NEAR(Angle(direction, forward), 72.5f * 0.75f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RiflemanTest, testing::Values(30, 120));

class BulletTest : public WorldTest {};

// A fast bullet crosses a thin target within one long frame, and still hits it: the sweep covers its whole way.
// Bullets come back to the pool and are reused, last returned first.
TEST_F(BulletTest, AFastBulletHitsAThinTargetAndIsReused) {
    framesPerSecond = 10;
    Handle<CharacterBase> wall = Spawn(R"({"layer": "Player", "position": [0, 1, 6], "components": {
        "BoxCollider": {"size": [4, 4, 0.05]}, "SimpleCharacter": {"_maxHealth": 100}}})")
                                     .GetComponent<CharacterBase>();
    Step();
    BulletPool& pool = BulletPool::Instance();
    pool.Spawn({0, 1, 0}, kIdentity, 7);
    const auto bullets = Scenes().FindComponents<BulletProjectile>(SceneObject::Search::IncludeInactive);
    ASSERT_EQ(bullets.size(), 1u);
    bullets.front()->speed = 80;
    Run(0.5f);
    EXPECT_FLOAT_EQ(wall->CurrentHealth, 93);
    EXPECT_FALSE(bullets.front()->Owner().IsActiveSelf());
    EXPECT_EQ(pool.StoredBullets(), 1u);
    pool.Spawn({0, 1, 20}, kIdentity, 7);
    EXPECT_EQ(Scenes().FindComponents<BulletProjectile>(SceneObject::Search::IncludeInactive).size(), 1u);
    EXPECT_EQ(pool.StoredBullets(), 0u);
    Run(2.2f);
    EXPECT_EQ(pool.StoredBullets(), 1u) << "a bullet that meets nothing returns after its life time";
}

} // namespace
} // namespace varnel
