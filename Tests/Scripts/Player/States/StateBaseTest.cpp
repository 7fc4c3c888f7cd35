/*
 * Builds small state graphs from JSON assets, attaches one to a spawned agent and lets simulated
 * time pass to see when a state finishes, replays its animation, stops its music or runs its step
 * hook. Restart loads the assets first, SpawnAgent then starts a graph by name, and the tests
 * steer it with events and elapsed time. The expected states follow from the clip lengths, so the
 * Run durations must change along with the clips.
 */
#include "Scripts/Player/States/StateBase.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphs/StateMachine.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// "Land" lasts 0.8 s and "Jump" 0.9 s; neither loops.
constexpr std::string_view kAssets = R"([
  {"$type": "AnimationSO", "$name": "TestLanding", "_transitions": [{"clip": "Land", "fade": 0}]},
  {"$type": "AnimationSO", "$name": "TestSequence", "_transitions": [{"sequence": ["Jump", "Land"], "fade": 0}]},
  {"$type": "StateMachine", "$name": "TestGraph",
    "fromAnyState": [{"to": "Away", "event": "Leave"}, {"to": "Again", "event": "Return"}],
    "states": {
      "Start": {"$type": "StateBase", "_animation": "TestLanding", "_finishAfterAnimationEnd": true,
        "_enterAudioAsset": "OnTheTrail", "transitions": [{"to": "Done", "finished": true}]},
      "Away": {"$type": "StateBase", "_exitAudioAsset": "Knuckles", "_playExitAudio": true},
      "Again": {"$type": "StateBase", "_animation": "TestLanding", "_finishAfterAnimationEnd": true,
        "transitions": [{"to": "Done", "finished": true}]},
      "Done": {"$type": "StateBase", "_animation": "TestLanding", "_replaySameAnimation": true}}}])";

class StateBaseTest : public WorldTest {
protected:
    StateBaseTest() {
        Restart(kAssets);
        Spawn(R"({"tag": "MainCamera"})");
        music = Spawn(R"({"template": "AudioManager"})").Find("Ambience")->GetComponent<AudioSource>();
    }

    GraphOwner& SpawnAgent(std::string_view graph = "TestGraph") {
        agent =
            &Spawn(fmt::format(R"({{"components": {{"AnimationComponent": {{}}, "Rigidbody": {{"useGravity": false}},
            "GraphOwner": {{"graph": "{}"}}}}}})",
                               graph));
        // The step lets the graph enter its start state before the owner is returned; the music
        // test reads the playing clip straight after this call.
        Step();
        return *agent->GetComponent<GraphOwner>();
    }

    [[nodiscard]] std::string Current() const { return agent->GetComponent<GraphOwner>()->CurrentState()->Name(); }
    [[nodiscard]] float PlayedTime() const {
        return agent->GetComponent<AnimationComponent>()->CurrentState()->NormalizedTime();
    }

    Handle<SceneObject> agent;
    Handle<AudioSource> music;
};

TEST_F(StateBaseTest, AStateFinishesWhenItsAnimationEndsAndOnlyThen) {
    SpawnAgent();
    // 0.6 s is short of the 0.8 s landing, and the 1 s reached after the second run is past it.
    Run(0.6f);
    EXPECT_EQ(Current(), "Start");
    Run(0.4f);
    EXPECT_EQ(Current(), "Done");
}

TEST_F(StateBaseTest, AStateLeftEarlyIsNotFinishedAndOneThatFindsItsAnimationPlayingAdoptsIt) {
    GraphOwner& graph = SpawnAgent();
    Run(0.3f);
    graph.SendEvent("Leave");
    Run(0.2f);
    // The landing plays on without an owner; entering a state that wants it keeps it running and waits for its end.
    graph.SendEvent("Return");
    Step();
    EXPECT_EQ(Current(), "Again");
    EXPECT_GT(PlayedTime(), 0.5f);
    EXPECT_TRUE(log.Contains("[StateBase] Skipping animation play - Already playing: Land"));
    // About 0.5 s of the 0.8 s landing has played, so 0.35 s more passes its end. Had "Again"
    // started the clip afresh, it would be less than half through and the state would still be
    // waiting.
    Run(0.35f);
    EXPECT_EQ(Current(), "Done");
    // "Done" replays the animation that is already playing.
    EXPECT_LT(PlayedTime(), 0.3f);
}

TEST_F(StateBaseTest, MusicOfTheEnterSoundEndsWithTheStateAndThatOfTheExitSoundStays) {
    GraphOwner& graph = SpawnAgent();
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "OnTheTrail");
    graph.SendEvent("Leave");
    Step();
    EXPECT_EQ(music->Clip()->Name(), "OnTheTrail");
    Run(1.5f);
    EXPECT_TRUE(log.Contains("[StateBase] Stopping BGM on exit"));
    EXPECT_FALSE(music->IsPlaying());

    graph.SendEvent("Return");
    // "Away" starts its exit sound as it is left, and "Again" gives way to "Done" after 0.8 s, so
    // the music has outlived two state changes by the time it is checked.
    Run(1.5f);
    EXPECT_EQ(Current(), "Done");
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "Knuckles");
}

TEST_F(StateBaseTest, ASequenceFinishesTheStateAtTheEndOfItsLastClip) {
    // Dropping the last character, the closing bracket of the asset list, lets another graph be
    // appended; the added text closes the list again.
    Restart(std::string(kAssets.substr(0, kAssets.size() - 1)) + R"(,
      {"$type": "StateMachine", "$name": "SequenceGraph", "states": {
        "Play": {"$type": "StateBase", "_animation": "TestSequence", "_finishAfterAnimationEnd": true,
          "transitions": [{"to": "Done", "finished": true}]},
        "Done": {}}}])");
    SpawnAgent("SequenceGraph");
    // The sequence lasts 0.9 + 0.8 = 1.7 s. At 1.2 s the first clip is over and the second still
    // runs, which tells the end of the sequence from the end of a clip; 1.8 s is past both.
    Run(1.2f);
    EXPECT_EQ(Current(), "Play");
    Run(0.6f);
    EXPECT_EQ(Current(), "Done");
}

TEST_F(StateBaseTest, HooksRunOnlyWhileTheStateIsActive) {
    Restart(std::string(kAssets.substr(0, kAssets.size() - 1)) + R"(,
      {"$type": "StateMachine", "$name": "FallGraph", "states": {
        "Falling": {"$type": "AerialState", "transitions": [{"to": "Resting", "event": "Stop"}]},
        "Resting": {"$type": "StateBase"}}}])");
    GraphOwner& graph = SpawnAgent("FallGraph");
    // The aerial state's step limits the speed to the terminal velocity; outside it nothing does.
    Rigidbody& body = *agent->GetComponent<Rigidbody>();
    body.SetVelocity({0, -500, 0});
    // The body has no gravity, so a changed speed can only come from the state.
    Step(2);
    EXPECT_GT(body.Velocity().y, -500);
    graph.SendEvent("Stop");
    // The transition gets a step of its own before the speed is set again, so that the old state
    // has no part in what follows.
    Step();
    body.SetVelocity({0, -500, 0});
    Step(2);
    EXPECT_FLOAT_EQ(body.Velocity().y, -500);
}

} // namespace
} // namespace varnel
