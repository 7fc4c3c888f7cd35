#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/MissionSystem/Campaigns/FreeRoamMissionManager.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Tests/Support/PlayTest.h"

namespace varnel {
namespace {

/// Every shipped mission, campaign and free roam, run in the real game with each goal handed to the player: the
/// player is put at every target, every dialogue is read, every enemy falls. What is tested is the content: that each
/// mission leads somewhere at every step, reaches its result screen and logs no error on the way.
class ShippedMissionsTest : public PlayTest {
protected:
    static std::vector<std::string> MissionNames() {
        std::vector<std::string> names;
        for (const auto& [key, campaign] : MissionManagerSO::Instance().Missions)
            for (const Handle<MissionSequence>& mission : campaign.Missions)
                names.push_back(mission->Name());
        for (const Handle<FreeRoamMissionManager>& manager : Scenes().FindComponents<FreeRoamMissionManager>())
            for (const auto& config : manager->Configs())
                if (config.missionSequence)
                    names.push_back(config.missionSequence->Name());
        return names;
    }

    /// Puts the player a step short of the target, or fells the enemy standing there.
    static void Reach(Vec3 target) {
        for (const Handle<Enemy>& enemy : Scenes().FindComponents<Enemy>())
            if (!enemy->IsDead() && Distance(enemy->Owner().Position(), target) < 0.5f)
                enemy->TakeDamage(enemy->MaxHealth() * 2, kForward);
        const Handle<SceneObject> player = Scenes().FindWithTag("Player");
        if (!player)
            return;
        if (const Handle<Rigidbody> body = player->GetComponent<Rigidbody>())
            body->SetVelocity(kZero);
        player->SetPosition(target + Vec3(0, 0.1f, -1));
    }

    /// False when the mission did not end in time.
    bool PlayThrough(std::string_view name) {
        constexpr double kGiveUpAfter = 240;
        constexpr double kStep = 0.2;
        for (double clock = 0; clock < kGiveUpAfter; clock += kStep) {
            const Json state = State();
            if (state["mission"].IsNull()) {
                std::cout << fmt::format("{} ended after {:.0f} s\n", name, clock);
                return true;
            }
            if (std::ranges::count(state["buttons"].AsArray(), Json("Next")) > 0)
                driver->Run("click Next");
            else if (!state["mission"]["target"].IsNull())
                Reach(VectorOf(state["mission"]["target"]));
            driver->Run(fmt::format("wait {}", kStep));
        }
        ADD_FAILURE() << name << " is stuck at " << State().Dump();
        return false;
    }
};

TEST_F(ShippedMissionsTest, EveryMissionLeadsToItsResultWithoutAnError) {
    driver.emplace(DriveOptions{.seed = 3});
    ASSERT_FALSE(driver->PlayPastMenus());
    const std::vector<std::string> names = MissionNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A free-roam mission may have started on its own meanwhile; it is quit first.
        if (const Handle<MissionSequenceRunner> running = MissionSequenceRunner::Instance())
            running->ForceEndMissionSequence();
        driver->Run("wait 1");
        const double errorsBefore = State()["errors"].AsNumber();
        Assets().Load<MissionSequence>(name)->StartMission();
        driver->Run("wait 0.1");
        ASSERT_EQ(State()["mission"]["name"], Json(name));
        ASSERT_TRUE(PlayThrough(name));
        EXPECT_TRUE(WaitUntil(10, [](const Json& state) {
            return std::ranges::count(state["buttons"].AsArray(), Json("Continue")) > 0;
        })) << "no result screen";
        EXPECT_THAT(ScreenReader::Texts(), testing::Contains("Mission complete"));
        EXPECT_EQ(State()["errors"].AsNumber(), errorsBefore);
        driver->Run("click Continue");
        driver->Run("wait 2");
    }
}

} // namespace
} // namespace varnel
