#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

namespace varnel {

/// The real game, past its menus, with a fight mission started as the missions screen would start it; from then on
/// it is played by keys and the stick alone. What the player cannot see is read from the world, never changed.
class FightPlay : public testing::Test {
protected:
    explicit FightPlay(int framesPerSecond = 60) : driver(DriveOptions{.framesPerSecond = framesPerSecond}) {
        driver.PlayPastMenus();
        errorsBefore = Log::ErrorCount();
    }

    void Do(std::string_view command) { ASSERT_TRUE(driver.Run(command)["ok"].AsBool()) << command; }
    Json State() { return driver.Run("state"); }
    void Wait(double seconds) {
        Do(fmt::format("wait {}", seconds));
        if (watch)
            watch();
    }

    /// Starts the mission and waits for its fight to place the enemies; false when it does not.
    /// Metres from a go-to marker's middle that are well inside it.
    static constexpr float kMarkerReach = 3;

    bool StartFight(std::string_view mission) {
        const Handle<MissionSequence> sequence = Assets().Load<MissionSequence>(mission);
        const Handle<GameManager> manager = GameManager::Instance();
        if (!sequence || !manager)
            return false;
        manager->StartMission(*sequence);
        const auto begun = [&] { return Step() == "CombatMissionStep" || Step() == "GoToLocationMissionStep"; };
        if (!WaitFor(5, begun))
            return false;
        // A fight that the player must first find is walked to.
        if (Step() == "GoToLocationMissionStep")
            Reach([&] { return Marker(); }, 60, kMarkerReach);
        return WaitFor(5, [&] { return Step() == "CombatMissionStep"; });
    }

    /// Where the first active step leads, or the player's own place.
    [[nodiscard]] static Vec3 Marker() {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        const std::optional<Vec3> target =
            runner && !runner->ActiveMissions().empty() ? runner->ActiveMissions().front()->Target() : std::nullopt;
        return target.value_or(Player()->Position());
    }

    [[nodiscard]] static std::string Step() {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        if (!runner || runner->ActiveMissions().empty())
            return {};
        return runner->ActiveMissions().front()->ClassName();
    }

    /// Plays on in steps of `step` seconds until `done` holds, at most `seconds`.
    bool WaitFor(double seconds, const std::function<bool()>& done, double step = 0.1) {
        for (double time = 0; time < seconds; time += step) {
            if (done())
                return true;
            Wait(step);
        }
        return done();
    }

    [[nodiscard]] static Handle<SceneObject> Player() { return Scenes().FindWithTag("Player"); }
    [[nodiscard]] static std::vector<Handle<Enemy>> Enemies() { return Scenes().FindComponents<Enemy>(); }
    [[nodiscard]] static std::vector<Handle<Enemy>> LivingEnemiesNear(Vec3 place, float radius) {
        std::vector<Handle<Enemy>> near;
        for (const Handle<Enemy>& enemy : Enemies())
            if (!enemy->IsDead() && Distance(enemy->Owner().Position(), place) <= radius)
                near.push_back(enemy);
        return near;
    }

    /// Pushes the stick towards a point on the ground, as the camera shows it; a point within `arrived` metres lets
    /// the stick go. True once there.
    bool SteerTo(Vec3 point, float arrived = 0.5f) {
        const Handle<SceneObject> player = Player();
        const Handle<SceneObject> camera = Scenes().FindWithTag("MainCamera");
        if (!player || !camera)
            return false;
        const Vec3 flat(point.x - player->Position().x, 0, point.z - player->Position().z);
        if (Length(flat) <= arrived) {
            Do("stick left 0 0");
            return true;
        }
        const Vec3 forward = Normalized(Vec3(camera->Forward().x, 0, camera->Forward().z));
        const Vec3 right(forward.z, 0, -forward.x);
        const Vec3 way = Normalized(flat);
        Do(fmt::format("stick left {:.3f} {:.3f}", Dot(way, right), Dot(way, forward)));
        return false;
    }

    /// Steers towards wherever `place` says, every tenth of a second, until within `arrived` metres of it.
    bool Reach(const std::function<Vec3()>& place, double seconds, float arrived = 0.5f) {
        for (double time = 0; time < seconds; time += 0.1) {
            if (SteerTo(place(), arrived))
                return true;
            Wait(0.1);
        }
        Do("stick left 0 0");
        return false;
    }

    void Press(std::string_view key) {
        Do(fmt::format("key {} down", key));
        Wait(0.05);
        Do(fmt::format("key {} up", key));
    }

    /// Logged since the menus were passed.
    [[nodiscard]] static int ErrorsSinceStart() { return Log::ErrorCount() - errorsBefore; }
    [[nodiscard]] static bool IsPlayerDetected() { return Assets().Load<BoolVariable>("IsPlayerDetected")->Value(); }
    [[nodiscard]] bool MissionCompleted() { return State()["menu"] == Json("MissionCompleteMenu"); }

    Driver driver;
    static inline int errorsBefore = 0;
    /// An owner for the test's own subscriptions.
    Object listener;
    /// Looks at the world after every wait.
    std::function<void()> watch;
};

} // namespace varnel
