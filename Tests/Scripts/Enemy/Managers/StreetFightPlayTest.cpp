#include "Engine/Loop/Time.h"
#include "Scripts/Combat/Melee/PlayerAttackCombo.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"
#include "Scripts/Enemy/Ranged/EnemyAIFirearmHandler.h"
#include "Scripts/Enemy/Ranged/FirearmWeapon.h"
#include "Scripts/Enemy/Ranged/Projectile.h"
#include "Tests/Scripts/Enemy/FightPlay.h"

namespace varnel {
namespace {

/// The crossing south of the start where the brawl's six raiders stand.
constexpr Vec3 kCrossing{62, 0, -135};
constexpr float kCrossingRadius = 30;
constexpr std::size_t kRaiders = 6;

/// The crossing brawl, started as the free-roam rotation starts it, and fought by the keys and stick alone.
class StreetFightPlay : public FightPlay {
protected:
    explicit StreetFightPlay(int framesPerSecond = 60) : FightPlay(framesPerSecond) {}

    [[nodiscard]] static std::vector<Handle<Enemy>> Raiders() { return LivingEnemiesNear(kCrossing, kCrossingRadius); }
    /// The nearest living enemy about the player, whether of the brawl or come from elsewhere; the riflemen last,
    /// so that they live long enough to be given their turn to shoot however quickly the others fall. With
    /// `meetsTheAttacker`, a brawler coming at the player with its attack comes first.
    [[nodiscard]] Handle<Enemy> NearestEnemy() const {
        Handle<Enemy> nearest;
        const auto isRifleman = [](const Handle<Enemy>& enemy) {
            return static_cast<bool>(enemy->GetComponent<EnemyAIFirearmHandler>());
        };
        const auto isComingAtThePlayer = [&](const Handle<Enemy>& enemy) {
            const Handle<EnemyCombatant> combatant = enemy->GetComponent<EnemyCombatant>();
            return meetsTheAttacker && combatant && combatant->IsAttacking() &&
                   !enemy->GetComponent<EnemyAIFirearmHandler>();
        };
        const auto distance = [](const Handle<Enemy>& enemy) {
            return Distance(enemy->Owner().Position(), Player()->Position());
        };
        const auto rank = [&](const Handle<Enemy>& enemy) {
            return std::tuple(!isComingAtThePlayer(enemy), isRifleman(enemy), distance(enemy));
        };
        for (const Handle<Enemy>& raider : LivingEnemiesNear(Player()->Position(), kCrossingRadius))
            if (!nearest || rank(raider) < rank(nearest))
                nearest = raider;
        return nearest;
    }

    /// Runs at the nearest enemy and, once in reach, strikes a blow every fifth of a second; stops when the
    /// mission is over, the player is down, or after `seconds`.
    void FightItOut(double seconds) {
        constexpr float kReach = 2.2f;
        for (double time = 0; time < seconds && PlayerHealth() > 0 && Step() == "CombatMissionStep"; time += 0.2) {
            const Handle<Enemy> raider = NearestEnemy();
            if (!raider) {
                Reach([] { return kCrossing; }, 0.2, kReach);
                continue;
            }
            if (SteerTo(raider->Owner().Position(), kReach))
                Press("k");
            Wait(0.15);
        }
        Do("stick left 0 0");
    }

    [[nodiscard]] static float PlayerHealth() { return Player()->GetComponent<CharacterBase>()->CurrentHealth; }

    /// Whether the fight turns on the brawler that is coming at the player, as a player who means to last would.
    bool meetsTheAttacker = false;
};

class StreetFightPlayTest : public StreetFightPlay {};

TEST_F(StreetFightPlayTest, SixRaidersAreBeatenWithCombosOneAttackerAtATime) {
    ASSERT_TRUE(StartFight("FreeRoam_CrossingBrawl"));
    ASSERT_EQ(Raiders().size(), kRaiders);
    const std::vector<Handle<Enemy>> raiders = Raiders();
    std::vector<int> bursts;
    std::map<ObjectId, int> shots;
    bool laserShown = false;
    std::vector<Handle<EnemyAIFirearmHandler>> rifles;
    for (const Handle<Enemy>& raider : Raiders())
        if (const Handle<EnemyAIFirearmHandler> rifle = raider->GetComponent<EnemyAIFirearmHandler>()) {
            rifles.push_back(rifle);
            rifle->OnFire.Subscribe(&listener, [&, rifle] { shots[rifle.Id()] = rifle->FireCount(); });
            rifle->OnFiringStop.Subscribe(&listener,
                                          [&](EnemyAIFirearmHandler& done) { bursts.push_back(shots[done.Id()]); });
        }
    ASSERT_EQ(rifles.size(), 2u);
    const Handle<PlayerAttackCombo> combo = Scenes().FindComponent<PlayerAttackCombo>();
    ASSERT_TRUE(combo);
    float lowestHealth = PlayerHealth();
    int mostAttacking = 0;
    int longestCombo = 0;
    int movesBesideAnAttack = 0;
    watch = [&] {
        int attacking = 0;
        int moving = 0;
        for (const Handle<Enemy>& raider : raiders) {
            if (!raider)
                continue;
            attacking += raider->GetComponent<EnemyCombatant>()->IsAttacking() ? 1 : 0;
            moving += raider->GetComponent<CombatAIBot>()->IsMoving() ? 1 : 0;
        }
        mostAttacking = std::max(mostAttacking, attacking);
        lowestHealth = std::min(lowestHealth, PlayerHealth());
        movesBesideAnAttack += attacking > 0 && moving > 0 ? 1 : 0;
        longestCombo = std::max(longestCombo, combo->ComboCount());
        for (const Handle<EnemyAIFirearmHandler>& rifle : rifles)
            if (rifle && rifle->Weapon() && rifle->Weapon()->LaserScope.LaserLine())
                laserShown = laserShown || rifle->Weapon()->LaserScope.LaserLine()->Owner().IsActiveInHierarchy();
    };
    const double started = Time::Now();
    meetsTheAttacker = true;
    FightItOut(240);
    std::cout << fmt::format(
        "six raiders beaten in {:.0f} s of play, the player down to {:.0f} health, combos up to {}\n",
        Time::Now() - started, lowestHealth, longestCombo);
    EXPECT_GT(lowestHealth, 0);
    EXPECT_TRUE(std::ranges::all_of(raiders, [](const Handle<Enemy>& raider) { return !raider || raider->IsDead(); }));
    EXPECT_TRUE(WaitFor(10, [&] { return MissionCompleted(); }));
    EXPECT_EQ(mostAttacking, 1);
    EXPECT_GT(movesBesideAnAttack, 0) << "nobody repositions while one attacks";
    EXPECT_GE(longestCombo, 3);
    EXPECT_TRUE(laserShown) << "no rifleman aims by its laser";
    EXPECT_FALSE(bursts.empty()) << "no rifleman fires";
    EXPECT_THAT(bursts, testing::Each(5));
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

TEST_F(StreetFightPlayTest, APlayerWhoStandsStillAmongThemGoesDown) {
    ASSERT_TRUE(StartFight("FreeRoam_CrossingBrawl"));
    ASSERT_TRUE(Reach([] { return kCrossing + Vec3(0, 0, 10); }, 20, 1));
    const double arrived = Time::Now();
    EXPECT_TRUE(WaitFor(120, [] { return PlayerHealth() <= 0; }, 0.5));
    std::cout << fmt::format("a still player goes down after {:.0f} s\n", Time::Now() - arrived);
    EXPECT_TRUE(WaitFor(5, [&] { return State()["menu"] == Json("DeathMenu"); }));
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

/// Fights one after another at a low frame rate, to be quick.
class StreetFightRepeatTest : public StreetFightPlay {
protected:
    static constexpr int kFramesPerSecond = 30;

    StreetFightRepeatTest() : StreetFightPlay(kFramesPerSecond) {}

    /// From the pause menu, or from the death screen when the player is down; true once play is back.
    bool GiveUp() {
        if (PlayerHealth() <= 0) {
            if (!WaitFor(5, [&] { return State()["menu"] == Json("DeathMenu"); }))
                return false;
            Do("click Quit");
        } else {
            Do("click Pause");
            Wait(0.5);
            Do("click Abort");
        }
        return WaitFor(8,
                       [&] { return !MissionSequenceRunner::Instance() && State()["menu"] == Json("GameplayMenu"); });
    }

    /// The objects of the scenes, by name, but for the traffic, which comes and goes with the player's whereabouts.
    [[nodiscard]] static std::map<std::string, int> Census() {
        std::set<ObjectId> counted;
        std::map<std::string, int> census;
        for (const Handle<Component>& component :
             Scenes().FindComponents<Component>(SceneObject::Search::IncludeInactive)) {
            SceneObject& object = component->Owner();
            if (!counted.insert(object.Id()).second)
                continue;
            bool isTraffic = false;
            for (Handle<SceneObject> above = object.Parent(); above && !isTraffic; above = above->Parent())
                isTraffic = above->Name() == "Traffic";
            if (!isTraffic && object.Name() != "Traffic")
                ++census[object.Name()];
        }
        return census;
    }
};

// Each fight is broken off at a different moment, now and then only once the player has gone down. The first
// fights fill the pools of effects and bullets; from then on nothing is left behind.
TEST_F(StreetFightRepeatTest, FiftyFightsLeaveTheObjectCountWhereItBegan) {
    constexpr int kFights = 50;
    constexpr int kWarmUp = 10;
    constexpr int kFightsToTheEnd = 10;
    std::map<std::string, int> before;
    for (int fight = 0; fight < kFights; ++fight) {
        SCOPED_TRACE(fmt::format("fight {}", fight));
        if (fight == kWarmUp)
            before = Census();
        ASSERT_TRUE(StartFight("FreeRoam_CrossingBrawl"));
        if (fight % kFightsToTheEnd == kFightsToTheEnd - 1) {
            Reach([] { return kCrossing; }, 20, 3);
            WaitFor(60, [] { return PlayerHealth() <= 0; }, 0.5);
        } else {
            FightItOut(0.3 * (fight % kFightsToTheEnd));
        }
        ASSERT_TRUE(GiveUp());
    }
    std::map<std::string, int> after = Census();
    // The bullets in flight at once are at most two bursts, and the pool keeps no more than that.
    constexpr int kMostBullets = 10;
    EXPECT_LE(after["Bullet"], kMostBullets);
    // Between fights nobody is alerted, so the enemies about may watch the player again: the stealth meters shown
    // at once are at most one on screen and one at its edge for each of the crossing's six raiders and the avenue's
    // two, and their pools keep no more than that.
    constexpr int kMostMeters = 2 * 8;
    EXPECT_LE(after["DetectionIndicator"], kMostMeters);
    EXPECT_LE(after["Meter"], kMostMeters);
    for (const std::string_view pooled : {"Bullet", "DetectionIndicator", "Meter"}) {
        before.erase(std::string(pooled));
        after.erase(std::string(pooled));
    }
    for (const auto& [name, count] : after)
        EXPECT_EQ(count, before.contains(name) ? before.at(name) : 0) << name;
    for (const auto& [name, count] : before)
        EXPECT_TRUE(after.contains(name)) << name;
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

/// The same fight at a low and a high frame rate.
class StreetFightFrameRateTest : public StreetFightPlay, public testing::WithParamInterface<int> {
protected:
    StreetFightFrameRateTest() : StreetFightPlay(GetParam()) {}

    /// Where everything that could move stands.
    [[nodiscard]] static std::vector<Vec3> Positions() {
        std::vector<Vec3> positions{Player()->Position()};
        for (const Handle<Enemy>& enemy : Enemies())
            positions.push_back(enemy->Owner().Position());
        for (const Handle<Projectile>& bullet : Scenes().FindComponents<Projectile>())
            positions.push_back(bullet->Owner().Position());
        return positions;
    }
};

TEST_P(StreetFightFrameRateTest, EveryBlowHurtsAlikeAndAPauseHoldsEverything) {
    ASSERT_TRUE(StartFight("FreeRoam_CrossingBrawl"));
    std::set<float> taken;
    std::set<float> dealt;
    float before = PlayerHealth();
    Player()->GetComponent<CharacterBase>()->OnHealthChange.Subscribe(&listener, [&](float current, float) {
        if (current < before)
            taken.insert(before - current);
        before = current;
    });
    for (const Handle<Enemy>& raider : Raiders()) {
        auto health = std::make_shared<float>(raider->CurrentHealth);
        raider->OnHealthChange.Subscribe(&listener, [&dealt, health](float current, float) {
            if (current < *health)
                dealt.insert(*health - current);
            *health = current;
        });
    }
    FightItOut(12);
    std::cout << fmt::format("at {} fps the raiders dealt {} and took {}\n", GetParam(), fmt::join(taken, ", "),
                             fmt::join(dealt, ", "));
    EXPECT_THAT(taken, testing::IsSubsetOf({6.0f, 10.0f, 12.0f}));
    EXPECT_THAT(taken, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(dealt, testing::ElementsAre(10.0f));

    Do("click Pause");
    Wait(0.5);
    const std::vector<Vec3> paused = Positions();
    Wait(2);
    EXPECT_EQ(Positions(), paused) << "something moves in the pause";
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StreetFightFrameRateTest, testing::Values(30, 120));

} // namespace
} // namespace varnel
