#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

namespace varnel {

/// Example code, not used by the game: builds a small mission with a parallel block in code, starts it through the
/// game manager, and watches for its runner to go.
class ParallelMissionTest : public Component {
public:
    bool _runTestOnStart = false;
    Vec3 _testLocation1{10, 0, 10};
    Vec3 _testLocation2{-10, 0, -10};
    bool _testCompleted = false;
    std::string _testStatus = "Not started";

    void RunTest();
    void TestMissionStepCreation();
    void CheckMissionSequenceRunner();

private:
    void Start() override;
    void Update() override;
    /// Both goals, and the way between them.
    void OnDrawGizmos() override;

    std::unique_ptr<MissionSequence> _sequence;

    VARNEL_CLASS(ParallelMissionTest, Component, _runTestOnStart, _testLocation1, _testLocation2, _testCompleted,
                 _testStatus, RunTest, TestMissionStepCreation, CheckMissionSequenceRunner)
};

/// Example code, not used by the game: notes on parallel blocks for whoever opens the scene.
class ParallelMissionExample : public Component {
public:
    bool _exampleInfo = true;
    bool _usageTips = true;
    bool _useCases = true;

    void CreateExampleMissionSequence() const;

    VARNEL_CLASS(ParallelMissionExample, Component, _exampleInfo, _usageTips, _useCases, CreateExampleMissionSequence)
};

} // namespace varnel
