#include "Scripts/Development/Missions/ParallelMissionTest.h"

#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/MissionSystem/Steps/ParallelMarkers.h"

namespace varnel {
namespace {

constexpr float kGoalRadius = 5;
constexpr std::string_view kStarted = "Test sequence started";

std::unique_ptr<MissionStep> GoTo(Vec3 location) {
    auto step = std::make_unique<GoToLocationMissionStep>();
    step->Location = location;
    step->Radius = kGoalRadius;
    return step;
}

/// The first goal alone, then the second inside a parallel block. The dialogue that closes the block is left out
/// until the game has dialogue steps.
std::unique_ptr<MissionSequence> TestSequence(Vec3 first, Vec3 second) {
    auto sequence = std::make_unique<MissionSequence>();
    sequence->Title = "Parallel Mission Test";
    sequence->Description = "Testing parallel mission execution";
    sequence->Missions().push_back(GoTo(first));
    sequence->Missions().push_back(std::make_unique<StartParallelMissionStep>());
    sequence->Missions().push_back(GoTo(second));
    sequence->Missions().push_back(std::make_unique<EndParallelMissionStep>());
    return sequence;
}

} // namespace

VARNEL_REGISTER(ParallelMissionTest)
VARNEL_REGISTER(ParallelMissionExample)

void ParallelMissionTest::Start() {
    if (_runTestOnStart)
        RunTest();
}

void ParallelMissionTest::Update() {
    if (_testStatus != kStarted || MissionSequenceRunner::Instance())
        return;
    _testStatus = "Test completed (runner destroyed)";
    _testCompleted = true;
    Log::Info("✅ Parallel mission test completed successfully!");
}

void ParallelMissionTest::RunTest() {
    Log::Info("Starting parallel mission test...");
    _testStatus = "Creating test sequence...";
    const Handle<GameManager> manager = GameManager::Instance();
    if (!manager) {
        Log::Error("No GameManager in the scene to start the parallel mission test");
        _testStatus = "Test failed: no GameManager";
        return;
    }
    _sequence = TestSequence(_testLocation1, _testLocation2);
    manager->StartMission(*_sequence);
    _testStatus = kStarted;
    Log::Info("Parallel mission test sequence started!");
}

void ParallelMissionTest::TestMissionStepCreation() {
    Log::Info("Testing mission step creation...");
    const StartParallelMissionStep start;
    const EndParallelMissionStep end;
    Log::Info("✅ StartParallelMissionStep created successfully: {}", start.ClassName());
    Log::Info("✅ EndParallelMissionStep created successfully: {}", end.ClassName());
    _testStatus = "Mission step creation test passed";
}

void ParallelMissionTest::CheckMissionSequenceRunner() {
    if (const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance()) {
        Log::Info("✅ MissionSequenceRunner found: {}", runner->Owner().Name());
        _testStatus = "MissionSequenceRunner is available";
    } else {
        Log::Warning("⚠️ MissionSequenceRunner not found in scene");
        _testStatus = "MissionSequenceRunner not found";
    }
}

void ParallelMissionExample::CreateExampleMissionSequence() const {
    Log::Info("Author the example as a MissionSequence asset under Content/Missions:");
    Log::Info("a go-to step, StartParallelMissionStep, the steps to run together, EndParallelMissionStep, then the "
              "step that starts with them.");
}

} // namespace varnel
