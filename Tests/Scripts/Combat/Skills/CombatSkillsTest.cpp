#include "Scripts/Combat/Skills/CombatSkills.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Combat/Skills/ObjectThrower.h"
#include "Scripts/Environment/Effects/MeshTrail.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr std::string_view kSkills = R"([
  {"$type": "TransformVariable", "$name": "TestTrailBody"},
  {"$type": "Template", "$name": "TestTrail", "components": {"MeshTrail": {"_activeTime": 2, "_targetTransform": "TestTrailBody"},
    "ParticleSystem": {"loops": true, "emitters": [{"rate": 30}]}, "ParticleSystemController": {}}},
  {"$type": "TemplateVariable", "$name": "TestTrailVariable", "_template": "TestTrail"},
  {"$type": "SpeedforcePowerPunchSkill", "$name": "TestPunch", "_moveSpeed": 10},
  {"$type": "TeleportationSkill", "$name": "TestTeleport", "_fxTemplate": "TestTrailVariable", "_moveSpeed": 10}])";

class CombatSkillsTest : public WorldTest {
protected:
    CombatSkillsTest() {
        Restart(kSkills);
        thrown = &Spawn(R"({"name": "Teleporter"})");
        thrower = Spawn(R"({"components": {"ObjectThrower": {}}})").GetComponent<ObjectThrower>();
        thrower->objectToThrow = thrown;
    }

    Handle<SceneObject> thrown;
    Handle<ObjectThrower> thrower;
};

// Between two points at one height the control point stands 1 m above the middle, so the flight peaks 0.5 m up
// halfway through, ends on the point and calls back once.
TEST_F(CombatSkillsTest, AThrowArcsHalfAMetreUpAndEndsOnItsPoint) {
    int calls = 0;
    float highest = 0;
    float highestAt = 0;
    thrower->ThrowObject(Vec3{4, 0, 0}, [&] { ++calls; });
    for (int frame = 0; frame < 60; ++frame) {
        if (thrown->Position().y > highest) {
            highest = thrown->Position().y;
            highestAt = thrown->Position().x;
        }
        Step();
    }
    EXPECT_NEAR(highest, 0.5f, 0.01f);
    EXPECT_NEAR(highestAt, 2, 0.15f);
    EXPECT_THAT(thrown->Position(), IsNear(Vec3{4, 0, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(thrower->IsThrowInProgress());
}

// A second throw cancels the first without its callback and starts from where the object is.
TEST_F(CombatSkillsTest, ASecondThrowCancelsTheFirst) {
    int first = 0;
    int second = 0;
    thrower->ThrowObject(Vec3{4, 0, 0}, [&] { ++first; });
    Run(0.5f);
    const Vec3 midway = thrown->Position();
    thrower->ThrowObject(Vec3{0, 0, 4}, [&] { ++second; });
    Step();
    EXPECT_LT(Distance(thrown->Position(), midway), 0.2f);
    Run(1.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_THAT(thrown->Position(), IsNear(Vec3{0, 0, 4}));

    thrower->objectToThrow = nullptr;
    thrower->ThrowObject([&] { ++second; });
    EXPECT_TRUE(log.Contains("Object to throw or target position is not set!"));
}

// An object destroyed in flight ends the throw there, without its callback.
TEST_F(CombatSkillsTest, AThrowEndsWhenItsObjectIsDestroyedInFlight) {
    int calls = 0;
    thrower->ThrowObject(Vec3{4, 0, 0}, [&] { ++calls; });
    Run(0.3f);
    ASSERT_TRUE(thrower->IsThrowInProgress());
    thrown->DestroyNow();
    Run(1.5f);
    EXPECT_FALSE(thrower->IsThrowInProgress());
    EXPECT_EQ(calls, 0);
}

// The punch turns to its target at once but rushes it only from its animation's cue.
TEST_F(CombatSkillsTest, APowerPunchRushesOnlyFromItsCue) {
    SceneObject& hero = Spawn(R"({"name": "Hero"})");
    SceneObject& enemy = Spawn(R"({"name": "Enemy", "position": [5, 0, 0]})");
    SpeedforcePowerPunchSkill& punch = *Assets().Load<SpeedforcePowerPunchSkill>("TestPunch");
    punch.Play(hero, &enemy);
    EXPECT_THAT(hero.Forward(), IsNear(Vec3{1, 0, 0}));
    for (int frame = 0; frame < 10; ++frame) {
        punch.OnUpdate(hero, &enemy);
        Step();
    }
    EXPECT_THAT(hero.Position(), IsNear(kZero));
    punch.MoveToTarget();
    for (int frame = 0; frame < 50; ++frame) {
        punch.OnUpdate(hero, &enemy);
        Step();
    }
    EXPECT_THAT(hero.Position(), IsNear(Vec3{5, 0, 0}));
}

// Every use of the teleport plays the one trail made by the first, which stands apart from the hero and leaves
// afterimages of the hero's body, and none of the effect's looping particles where the hero set off.
TEST_F(CombatSkillsTest, TheTeleportReusesItsTrail) {
    SceneObject& hero = Spawn(R"({"name": "Hero", "template": "CourierModel", "position": [1, 0, 0]})");
    Assets().Load<TransformVariable>("TestTrailBody")->SetValue(&hero);
    SceneObject& enemy = Spawn(R"({"name": "Enemy", "position": [5, 0, 0]})");
    TeleportationSkill& teleport = *Assets().Load<TeleportationSkill>("TestTeleport");
    teleport.Play(hero, &enemy);
    teleport.MoveToTarget();
    const Handle<MeshTrail> trail = teleport.Trail();
    ASSERT_TRUE(trail);
    EXPECT_FALSE(trail->Owner().Parent());
    EXPECT_THAT(trail->Owner().Position(), IsNear(Vec3{1, 0, 0}));
    Step();
    EXPECT_TRUE(Scenes().Find("Afterimage"));
    EXPECT_FALSE(trail->Owner().GetComponentInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive));
    teleport.Exit(hero, &enemy);
    Run(1);
    teleport.Play(hero, &enemy);
    teleport.MoveToTarget();
    EXPECT_EQ(teleport.Trail(), trail);
}

// The teleport carries the hero only from the cue that starts its trail, and its trail ends with the journey, so the
// afterimages run along the way rather than pile up where the hero lands.
TEST_F(CombatSkillsTest, TheTeleportSetsOffWithItsTrail) {
    SceneObject& hero = Spawn(R"({"name": "Hero", "template": "CourierModel"})");
    Assets().Load<TransformVariable>("TestTrailBody")->SetValue(&hero);
    SceneObject& enemy = Spawn(R"({"name": "Enemy", "position": [5, 0, 0]})");
    TeleportationSkill& teleport = *Assets().Load<TeleportationSkill>("TestTeleport");
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            teleport.OnUpdate(hero, &enemy);
            Step();
        }
    };
    teleport.Play(hero, &enemy);
    frames(10);
    EXPECT_THAT(hero.Position(), IsNear(kZero)) << "before the cue";
    teleport.MoveToTarget();
    frames(1);
    const Handle<SceneObject> first = Scenes().Find("Afterimage");
    ASSERT_TRUE(first);
    EXPECT_LT(first->Position().x, 0.5f);
    const auto afterimages = [] {
        return std::ranges::count_if(Scenes().FindComponents<MeshRenderer>(),
                                     [](const auto& renderer) { return renderer->Name() == "Afterimage"; });
    };
    frames(31);
    EXPECT_THAT(hero.Position(), IsNear(Vec3{5, 0, 0}));
    const auto made = afterimages();
    frames(20);
    EXPECT_EQ(afterimages(), made) << "after the journey";
}

// The shipped skills, cued by their animations through the hero's relay: the punch rushes its target, the teleport
// throws its teleporter onto it and carries the hero there.
TEST_F(CombatSkillsTest, TheShippedSkillsAreCuedByTheirAnimations) {
    SceneObject& hero = Spawn(R"({"name": "Hero", "components": {"AnimationComponent": {},
        "SkillAnimationEvents": {"_activeSkill": "ActiveSkill"}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})");
    SceneObject& enemy = Spawn(R"({"name": "Enemy", "position": [0, 0, 6]})");
    const auto use = [&](std::string_view name, float seconds) {
        SkillData& skill = *Assets().Load<SkillData>(name);
        Assets().Load<SkillDataVariable>("ActiveSkill")->SetValue(&skill);
        skill.Play(hero, &enemy);
        for (int frame = 0; frame < static_cast<int>(seconds * static_cast<float>(framesPerSecond)); ++frame) {
            skill.OnUpdate(hero, &enemy);
            Step();
        }
        skill.Exit(hero, &enemy);
    };
    use("PowerPunchSkill", 0.3f);
    EXPECT_THAT(hero.Position(), IsNear(kZero)) << "before its cue";
    use("PowerPunchSkill", 1.2f);
    EXPECT_GT(hero.Position().z, 5);

    hero.SetPosition(kZero);
    use("TeleportSkill", 1.1f);
    EXPECT_TRUE(log.Contains("Throwing teleporter"));
    EXPECT_TRUE(log.Contains("Reached target"));
    EXPECT_THAT(hero.Position(), IsNear(Vec3{0, 0, 6}));
}

} // namespace
} // namespace varnel
