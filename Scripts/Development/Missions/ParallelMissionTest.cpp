/*
 * Builds a short mission sequence in code, hands it to the GameManager and infers its end from the
 * runner's disappearance. RunTest sets a status text that Update then watches, so that text is
 * both what is shown and the state of the test. The other test methods work without a mission and
 * write their results to the same text. The gizmos show where the goals lie.
 */
#include "Scripts/Development/Missions/ParallelMissionTest.h"

#include "Engine/Render/Gizmos.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/MissionSystem/Steps/DialogueMissionStep.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/MissionSystem/Steps/ParallelMarkers.h"

namespace varnel {
namespace {

// Shared by the goal steps and the gizmos, so the drawn spheres match the goals' radius.
constexpr float kGoalRadius = 5;
// Update compares the status with this exact text, so RunTest must set the status from this
// constant.
constexpr std::string_view kStarted = "Test sequence started";

std::unique_ptr<MissionStep> GoTo(Vec3 location) {
    auto step = std::make_unique<GoToLocationMissionStep>();
    step->Location = location;
    step->Radius = kGoalRadius;
    return step;
}

/// The first goal alone, then the second together with a dialogue: the block's steps start at once and the runner
/// waits for both.
std::unique_ptr<MissionSequence> TestSequence(Vec3 first, Vec3 second) {
    auto sequence = std::make_unique<MissionSequence>();
    sequence->SetName("ParallelMissionTest");
    sequence->Title = "Parallel Mission Test";
    sequence->Description = "Testing parallel mission execution";
    sequence->Missions().push_back(GoTo(first));
    // The two markers are ordinary entries in the list, so the order of these calls defines the
    // block. The dialogue goes in after the end marker, the same layout that
    // CreateExampleMissionSequence describes.
    sequence->Missions().push_back(std::make_unique<StartParallelMissionStep>());
    sequence->Missions().push_back(GoTo(second));
    sequence->Missions().push_back(std::make_unique<EndParallelMissionStep>());
    auto dialogue = std::make_unique<DialogueMissionStep>();
    dialogue->DialogueID = "test_dialogue";
    sequence->Missions().push_back(std::move(dialogue));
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
    // Completion means that no runner exists any more, not that a result was received, so the
    // runner must exist by the first update after the start. Any other status ends the watch,
    // including one written by TestMissionStepCreation or CheckMissionSequenceRunner.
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
    // The failure text differs from kStarted, so Update does not take the absent runner for a
    // finished test.
    if (!manager) {
        Log::Error("No GameManager in the scene to start the parallel mission test");
        _testStatus = "Test failed: no GameManager";
        return;
    }
    // StartMission gets only a reference, while this component keeps ownership. The sequence lives
    // until the next RunTest replaces it or the component goes.
    _sequence = TestSequence(_testLocation1, _testLocation2);
    manager->StartMission(*_sequence);
    _testStatus = kStarted;
    Log::Info("Parallel mission test sequence started!");
}

void ParallelMissionTest::TestMissionStepCreation() {
    Log::Info("Testing mission step creation...");
    // make_unique reports failure by throwing, not by returning null, so the catch block is the
    // failure path.
    try {
        const auto start = std::make_unique<StartParallelMissionStep>();
        const auto end = std::make_unique<EndParallelMissionStep>();
        Log::Info("✅ StartParallelMissionStep created successfully: {}", start->Name());
        Log::Info("✅ EndParallelMissionStep created successfully: {}", end->Name());
        _testStatus = "Mission step creation test passed";
    } catch (const std::exception& error) {
        Log::Error("❌ Mission step creation test failed: {}", error.what());
        _testStatus = std::string("Test failed: ") + error.what();
    }
}

void ParallelMissionTest::OnDrawGizmos() {
    const Color green{0, 1, 0, 1};
    // Drawn from the fields as they are now. A sequence that was already built keeps its own
    // copies, so editing the fields moves the spheres but not its goals.
    Gizmos::DrawWireSphere(_testLocation1, kGoalRadius, green);
    Gizmos::DrawWireSphere(_testLocation2, kGoalRadius, green);
    Gizmos::DrawLine(_testLocation1, _testLocation2, Color{1, 1, 0, 1});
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
