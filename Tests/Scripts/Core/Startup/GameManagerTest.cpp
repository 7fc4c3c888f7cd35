/*
 * Follows a frame through GameManager: the raw stick variable is turned by the main camera into
 * the direction variables, and the listed managers receive their hooks in order. Other tests cover
 * the choice between several GameManagers, the saved frame rate, labels on the debug panels and
 * the start of a mission. RecordingManager writes hooks into one string, so the order of calls
 * across objects can be compared as text. The last test covers UIDefer, a queue that other threads
 * may fill and that is worked off during Step.
 */
#include "Scripts/Core/Startup/GameManager.h"

#include "Engine/Loop/Screen.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Core/Debug/GUIManager.h"
#include "Scripts/Core/Startup/UIDefer.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Tests/Support/WorldTest.h"

#include <thread>

namespace varnel {
namespace {

/// Writes each hook it receives, with its label, into a shared record.
class RecordingManager : public Component, public IManager {
public:
    // One string for all instances, so hooks of different managers appear in the order they came.
    // Tests compare it from its first character, so it must be empty when a test begins.
    static std::string& Record() { return Service<std::string>(); }

    void OnAwake() override { Record() += label + " awake, "; }
    void OnStart() override { Record() += label + " start, "; }
    void DrawGizmos() override {}
    void OnUpdate() override { Record() += label + " update, "; }

    std::string label;

    VARNEL_CLASS(RecordingManager, Component, label)
};

VARNEL_REGISTER(RecordingManager)

class GameManagerTest : public WorldTest {
protected:
    // A fragment without outer braces, pasted into the GameManager's JSON object. It goes in as a
    // format argument, so fmt does not search it for placeholders.
    static constexpr std::string_view kVariables = R"("_directionalInputRaw": "DirectionalInputRaw",
        "_directionalInput": "DirectionalInput", "_directionalInputNormalized": "DirectionalInputNormalized")";

    // Doubled braces are literal ones for fmt. The name is used for both the object and its
    // recorder's label, so the record tells which GameManager passed a hook on.
    static SceneObject& SpawnManager(int priority, std::string_view name) {
        return Instantiate(*Assets().Create<Template>(Json::Parse(fmt::format(
            R"({{"name": "{0}", "components": {{"GameManager": {{"_priorityIndex": {1}, "_managers": ["./Recorder"], {2}}}}},
                "children": [{{"name": "Recorder", "components": {{"RecordingManager": {{"label": "{0}"}}}}}}]}})",
            name, priority, kVariables))));
    }

    void SetStick(Vec3 raw) { Assets().Load<Vector3Variable>("DirectionalInputRaw")->SetValue(raw); }
    static Vec3 Direction() { return Assets().Load<Vector3Variable>("DirectionalInput")->Value(); }

    // Made before the test body runs, so a camera is already there when a GameManager is spawned.
    SceneObject& camera = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
};

TEST_F(GameManagerTest, TheHigherPriorityStaysAndAwakesItsManagers) {
    const Handle<SceneObject> first = SpawnManager(1, "First");
    EXPECT_EQ(GameManager::Instance()->PriorityIndex(), 1);

    const Handle<SceneObject> lower = SpawnManager(0, "Lower");
    SpawnManager(5, "Higher");
    Step();
    // One message for each clash: Lower (0) against First (1), then Higher (5) against First.
    EXPECT_EQ(log.Count("Multiple GameManger found!"), 2);
    EXPECT_FALSE(lower || first);
    EXPECT_EQ(GameManager::Instance()->PriorityIndex(), 5);
    EXPECT_EQ(GameManager::Instance()->Owner().Name(), "Higher");
    // First wakes its manager when spawned but is replaced before a frame runs, so no start
    // follows. Lower loses on arrival, and its manager gets no hook at all.
    EXPECT_EQ(RecordingManager::Record(), "First awake, Higher awake, Higher start, Higher update, ");
}

TEST_F(GameManagerTest, ManagersRunInListOrderAfterTheSavedFrameRateIsApplied) {
    // Stored before the GameManager is spawned, since it applies the setting as it starts up.
    Prefs().SetInt("FPS_Setting", 30);
    Spawn(fmt::format(R"({{"components": {{"GameManager": {{"_managers": ["./B", "./A"], {}}}}},
        "children": [{{"name": "A", "components": {{"RecordingManager": {{"label": "A"}}}}}},
                     {{"name": "B", "components": {{"RecordingManager": {{"label": "B"}}}}}}]}})",
                      kVariables));
    Step(2);
    // The list names B before A while the children stand as A, B, so the record shows that the
    // list decides. Each phase reaches both managers before the next begins.
    EXPECT_EQ(RecordingManager::Record(),
              "B awake, A awake, B start, A start, B update, A update, B update, A update, ");
    EXPECT_EQ(Screen().targetFrameRate, 30);
    EXPECT_TRUE(log.Contains("Applied FPS setting: 30"));
}

TEST_F(GameManagerTest, AFrameRateOfZeroFallsBackToTheDefault) {
    Prefs().SetInt("FPS_Setting", 0);
    Spawn(R"({"template": "GameManager"})");
    Step();
    EXPECT_EQ(Screen().targetFrameRate, 60);
}

TEST_F(GameManagerTest, TheStickMovesRelativeToTheLevelCamera) {
    Spawn(R"({"template": "GameManager"})");
    // A camera turned by 90 degrees looks along +x, so stick forward becomes (1, 0, 0) and stick
    // right (0, 0, -1). Looking straight down, it has no forward on the ground, and just the
    // sideways part of (1, 0, 1) is left. A tilt of 30 degrees must not shorten the input: 0.5
    // stays 0.5.
    const struct {
        Vec3 cameraAngles;
        Vec3 stick;
        Vec3 direction;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{90, 0, 0}, {1, 0, 1}, {1, 0, 0}},
        {{30, 0, 0}, {0, 0, 0.5f}, {0, 0, 0.5f}},
    };
    for (const auto& [angles, stick, direction] : cases) {
        camera.SetRotation(Euler(angles));
        SetStick(stick);
        Step();
        EXPECT_THAT(Direction(), IsNear(direction)) << fmt::format("{} {}", angles, stick);
        EXPECT_THAT(Assets().Load<Vector3Variable>("DirectionalInputNormalized")->Value(),
                    IsNear(Normalized(direction)));
    }
}

TEST_F(GameManagerTest, ACameraThatComesLaterIsTakenUp) {
    camera.Destroy();
    // Lets the destruction take effect before the GameManager looks for a camera.
    Step();
    Spawn(R"({"template": "GameManager"})");
    SetStick({0, 0, 1});
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("No camera found!"));
    // With no camera the stick's direction passes through unturned.
    EXPECT_THAT(Direction(), IsNear(kForward));

    Spawn(R"({"tag": "MainCamera", "rotation": [0, -90, 0], "components": {"Camera": {}}})");
    // The same GameManager finds the new camera in a later frame. Turned by -90 degrees, it looks
    // along -x.
    Step();
    EXPECT_THAT(Direction(), IsNear(-kRight));
}

TEST_F(GameManagerTest, ThePlayersAccelerationReachesBothPanels) {
    SceneObject& player = Spawn(R"({"tag": "Player", "components": {"Rigidbody": {"useGravity": false}}})");
    GameManager& manager = *Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
    Step();
    player.GetComponent<Rigidbody>()->SetVelocity({3, 0, 4});
    // The velocity jumps from rest, and the run gives the manager time to measure the change. The
    // figure is left open; the checks cover the labels' presence and one prefix.
    Run(0.3f);
    const GUIManager& overlay = *manager.Owner().GetComponentInChildren<GUIManager>();
    for (const std::string_view panel : {"panel1", "swing"}) {
        EXPECT_THAT(*overlay.Panel(panel)->GuiLabels.Find("velocity_xz_acc"), testing::StartsWith("xzAcc: "));
        EXPECT_TRUE(overlay.Panel(panel)->GuiLabels.Contains("velocity_y_acc"));
    }

    manager.SetLabel("elapsedTime", "elapsedTime: 1", "mission");
    // The same key replaces the earlier text instead of adding a line. An unknown panel, as in the
    // next call, is reported as an error and the label is dropped.
    manager.SetLabel("elapsedTime", "elapsedTime: 2", "mission");
    manager.SetLabel("lost", "lost: 1", "nowhere");
    const auto& missionLabels = overlay.Panel("mission")->GuiLabels;
    EXPECT_THAT(std::vector(missionLabels.begin(), missionLabels.end()),
                testing::ElementsAre(testing::Pair("elapsedTime", "elapsedTime: 2")));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("key: nowhere not found"));
}

TEST_F(GameManagerTest, AMissionGetsARunnerOfItsOwnFirstAmongItsSiblings) {
    Restart(R"([{"$type": "MissionSequence", "$name": "Rooftops"}])");
    // Restart begins a new world, so a camera is spawned again and the fixture's own is not used
    // here.
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    // Takes a place among the root objects first, so that index 0 shows the runner was moved to
    // the front.
    Spawn(R"({"name": "Earlier"})");
    GameManager& manager = *Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
    MissionSequence& mission = *Assets().Load<MissionSequence>("Rooftops");
    manager.StartMission(mission);

    const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->StartedSequence()->Name(), mission.Name());
    EXPECT_EQ(runner->Owner().SiblingIndex(), 0);
}

using UIDeferTest = WorldTest;

TEST_F(UIDeferTest, ActionsRunInOrderOnTheMainThreadAndAFailureLeavesTheRestForTheNextFrame) {
    Spawn(R"({"components": {"UIDefer": {}}})");
    std::vector<std::string> ran;
    UIDefer::Enqueue(nullptr);
    // Joined at once, which fixes this action's place in the queue. The inner action runs during
    // Step, so the vector is touched by one thread and needs no lock.
    std::thread([&] { UIDefer::Enqueue([&] { ran.emplace_back("from a worker"); }); }).join();
    UIDefer::Enqueue([&] {
        ran.emplace_back("first");
        UIDefer::Enqueue([&] { ran.emplace_back("queued by the first"); });
    });
    UIDefer::Enqueue([] { throw std::runtime_error("the action broke"); });
    UIDefer::Enqueue([&] { ran.emplace_back("after the failure"); });

    Step();
    // The exception ends the queue's work for this frame. What is left keeps its order, and the
    // action queued by "first" stands behind those already waiting.
    EXPECT_THAT(ran, testing::ElementsAre("from a worker", "first"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("the action broke")));
    Step();
    EXPECT_THAT(ran, testing::ElementsAre("from a worker", "first", "after the failure", "queued by the first"));
}

} // namespace
} // namespace varnel
