#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Skills/SwingSkillData.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Tests/Support/PlayTest.h"

namespace varnel {
namespace {

/// A skill bought with stars, and what a player sees of it.
struct SkillInPlay {
    SwingSkillID id;
    const char* asset;
    /// The effect object that shows while it runs.
    const char* effect;
    /// It carries the player at least this fast along the ground, metres a second.
    float peakSpeed;
    /// It holds the fall no faster than this, metres a second; unbounded for skills that do not.
    float slowestFall;
};

void PrintTo(const SkillInPlay& skill, std::ostream* out) {
    *out << skill.asset;
}

/// The real game: a skill granted through the services, equipped into the HUD's second slot, and used in the air
/// from its button and then from the swing-skill key.
class SkillsPlayTest : public PlayTest, public testing::WithParamInterface<SkillInPlay> {
protected:
    SkillsPlayTest() { driver.emplace(DriveOptions{}); }

    bool WaitForState(double seconds, std::string_view name) {
        return WaitUntil(seconds, [&](const Json& state) { return PlayerStateOf(state) == name; }, kStep).has_value();
    }

    /// Past the ads question to the main menu, the skill granted and equipped there, then into play.
    void GrantEquipAndPlay(SwingSkillID id) {
        Do("wait 3");
        Do("click Decline");
        Do("wait 0.5");
        SkillManagerSO& skills = SkillManagerSO::Instance();
        std::optional<bool> granted;
        skills.AddSkillToFirestore(id, 0, "stars", [&](bool success, const std::string&) { granted = success; });
        Do("wait 0.5");
        ASSERT_EQ(granted, true);
        skills.SetActiveSkill(kSlot, id);
        Do("click Play");
        Do("wait 4");
    }

    /// Forward, one swing and its release.
    void SwingIntoTheAir() {
        Do("key w down");
        Do("key e down");
        Do("wait 1.5");
        Do("key e up");
        ASSERT_TRUE(WaitForState(2, "AerialState"));
    }

    static constexpr int kSlot = 1;
    static constexpr double kStep = 0.05;
};

TEST_P(SkillsPlayTest, ASkillFromItsHudButtonAndItsKeyMovesThePlayerItsOwnWayAndShowsItsEffect) {
    const SkillInPlay& skill = GetParam();
    GrantEquipAndPlay(skill.id);
    ASSERT_THAT(State()["buttons"].AsArray(), testing::Contains(Json("Skill2"))) << "not in the HUD";
    SwingIntoTheAir();

    Do("click Skill2");
    ASSERT_TRUE(WaitForState(0.3, "SwingSkillState")) << "the HUD button fires nothing";
    const Handle<TemplateVariable> effect = Assets().Load<TemplateVariable>(skill.effect);
    float peakSpeed = 0;
    float slowestFall = std::numeric_limits<float>::max();
    bool effectShown = false;
    bool buttonsTapped = false;
    double lasted = 0;
    for (Json state = State(); PlayerStateOf(state) == "SwingSkillState" && lasted < 5; state = State()) {
        buttonsTapped = buttonsTapped || testing::Value(state["buttons"].AsArray(), testing::Contains(Json("Skill2")));
        const Vec3 velocity = VectorOf(state["player"]["velocity"]);
        peakSpeed = std::max(peakSpeed, std::hypot(velocity.x, velocity.z));
        slowestFall = std::min(slowestFall, velocity.y);
        const Handle<SceneObject> shown = effect->Existing();
        effectShown = effectShown || (shown && shown->IsActiveInHierarchy());
        Do(fmt::format("wait {}", kStep));
        lasted += kStep;
    }
    const Handle<SwingSkillData> data = Assets().Load<SwingSkillData>(skill.asset);
    std::cout << fmt::format("{}: {:.2f} s, {:.1f} m/s at most, {:.1f} m/s the lowest vertical speed\n", skill.asset,
                             lasted, peakSpeed, slowestFall);
    EXPECT_NEAR(lasted, data->Duration(), 0.2);
    EXPECT_GE(peakSpeed, skill.peakSpeed);
    EXPECT_LE(peakSpeed, data->MaxSpeed() + 0.5f) << "over the skill's top speed";
    EXPECT_GE(slowestFall, skill.slowestFall);
    EXPECT_TRUE(effectShown) << "no effect";
    EXPECT_FALSE(buttonsTapped) << "the skill buttons take taps while the skill runs";

    ASSERT_TRUE(WaitForState(1, "AerialState"));
    EXPECT_THAT(State()["buttons"].AsArray(), testing::Contains(Json("Skill2"))) << "the skill buttons stay off";
    Do("key l down");
    Do("wait 0.1");
    Do("key l up");
    EXPECT_TRUE(WaitForState(0.3, "SwingSkillState")) << "the swing-skill key fires nothing";
    Do("key w up");
    EXPECT_EQ(State()["errors"].AsNumber(), 0);
}

constexpr float kNoFloor = -std::numeric_limits<float>::max();

// Swinging alone throws the player at about 35 m/s; the glide holds it at its glider's 28 m/s and its fall at 6 m/s.
INSTANTIATE_TEST_SUITE_P(
    StarSkills, SkillsPlayTest,
    testing::Values(SkillInPlay{SwingSkillID::Glide, "GlideSkill", "GlideEffect", 25, -6.5f},
                    SkillInPlay{SwingSkillID::ElectricDash, "ElectricDashSkill", "ElectricDashEffect", 55, kNoFloor},
                    SkillInPlay{SwingSkillID::Flames, "FlamesSkill", "FlamesEffect", 44, kNoFloor},
                    SkillInPlay{SwingSkillID::BlazeOn, "BlazeOnSkill", "BlazeOnEffect", 48, kNoFloor}));

} // namespace
} // namespace varnel
