/*
 * Swaps an actor of a Timeline for another character through ActorReplacementUtility, puts the
 * original back, and checks both the scene objects and the actor the timeline group points to. The
 * original is only deactivated while it is replaced, so a restore brings back the very same
 * object. Replacements are looked up by the original's name, whatever the replacement itself is
 * called.
 */
#include "Scripts/MissionSystem/Cutscenes/ActorReplacementUtility.h"

#include "Engine/Sequencer/Timeline.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// A cutscene with one actor, Thug, who walks; the utility sits beside it.
constexpr std::string_view kStage = R"({
  "name": "Stage",
  "components": { "Timeline": { "groups": [{ "name": "Thug", "actor": "./Thug", "clips": [
    { "$type": "MoveClip", "length": 2, "to": [0, 0, 4] } ] }] } },
  "children": [{ "name": "Thug", "position": [2, 0, 3], "scale": [1.2, 1.2, 1.2] }]
})";

class ActorReplacementUtilityTest : public WorldTest {
protected:
    ActorReplacementUtilityTest() {
        stage = &Spawn(kStage);
        // Looked up before any replacement, since a replacement carries the same name by default.
        thug = stage->Find("Thug");
        utility = &Spawn("{}").AddComponent<ActorReplacementUtility>();
    }

    // Reads the group afresh on each call, so it shows the binding as it stands after a
    // replacement or restore.
    [[nodiscard]] Handle<SceneObject> GroupActor() const { return stage->GetComponent<Timeline>()->groups[0].actor; }

    // Handles let a test ask whether an object still exists: one whose object has been destroyed
    // tests false, as raider does after the restore.
    Handle<SceneObject> stage;
    Handle<SceneObject> thug;
    Handle<ActorReplacementUtility> utility;
};

TEST_F(ActorReplacementUtilityTest, ARestoredActorTakesTheReplacementsPlaceInTheCutscene) {
    const Handle<SceneObject> raider = utility->ReplaceActor(thug, "insurgent");
    ASSERT_TRUE(raider);
    EXPECT_EQ(raider->Name(), "Thug");
    EXPECT_EQ(raider->Parent(), stage);
    EXPECT_THAT(raider->Position(), IsNear(Vec3(2, 0, 3)));
    EXPECT_THAT(raider->LocalScale(), IsNear(Vec3(1.2f, 1.2f, 1.2f)));
    EXPECT_FALSE(thug->IsActiveSelf());
    EXPECT_EQ(GroupActor(), raider);

    // One second into the two-second move the replacement has left its starting place. Without
    // that, the position check after the restore would pass even if no position were handed back.
    stage->GetComponent<Timeline>()->Play();
    Run(1);
    // Copied now because raider is gone by the time the value is compared.
    const Vec3 walkedTo = raider->Position();
    ASSERT_TRUE(utility->RestoreOriginalActor("Thug"));
    Step();
    EXPECT_FALSE(raider);
    EXPECT_TRUE(thug->IsActiveSelf());
    EXPECT_THAT(thug->Position(), IsNear(walkedTo));
    EXPECT_EQ(GroupActor(), thug);
    EXPECT_TRUE(utility->GetReplacedActorNames().empty());
    EXPECT_FALSE(utility->GetOriginalActor("Thug"));
}

TEST_F(ActorReplacementUtilityTest, ReplacingTwiceStillRestoresTheFirstOriginal) {
    // Both passes share one fixture, so the second relies on the restore at the end of the first
    // to leave thug active and bound to the group.
    for (const bool replaceTheReplacement : {true, false}) {
        SCOPED_TRACE(replaceTheReplacement ? "the replacement replaced" : "the original replaced again");
        const Handle<SceneObject> first = utility->ReplaceActor(thug, "insurgent");
        // Whichever object is passed, thug must remain the recorded original. Recording the first
        // replacement instead would leave the restore pointing at a destroyed object.
        const Handle<SceneObject> second = utility->ReplaceActor(replaceTheReplacement ? first : thug, "alien1");
        ASSERT_TRUE(second);
        Step();
        EXPECT_FALSE(first) << "the first replacement is left behind";
        EXPECT_EQ(utility->GetOriginalActor("Thug"), thug);
        EXPECT_EQ(utility->GetReplacementActor("Thug"), second);
        EXPECT_EQ(GroupActor(), second);
        // Two replacements of one actor count as one restore, because they share a single entry
        // under "Thug".
        EXPECT_EQ(utility->RestoreAllOriginalActors(), 1);
        EXPECT_TRUE(thug->IsActiveSelf());
        EXPECT_EQ(GroupActor(), thug);
    }
}

TEST_F(ActorReplacementUtilityTest, AnotherNameIsStillTrackedUnderTheOldOne) {
    utility->preserveName = false;
    const Handle<SceneObject> raider = utility->ReplaceActor(thug, "insurgent");
    ASSERT_TRUE(raider);
    EXPECT_EQ(raider->Name(), "Thug_insurgent");
    EXPECT_EQ(utility->GetReplacedActorNames(), std::vector<std::string>{"Thug"});
    EXPECT_TRUE(utility->RestoreOriginalActor("Thug"));
}

TEST_F(ActorReplacementUtilityTest, FailuresChangeNothing) {
    EXPECT_FALSE(utility->ReplaceActor(thug, "nobody"));
    EXPECT_FALSE(utility->ReplaceActor(nullptr, "insurgent"));
    EXPECT_FALSE(utility->RestoreOriginalActor("Thug"));
    // Three calls fail above, yet exactly two errors are expected.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_TRUE(log.Contains("[ActorReplacementUtility] No replacement found for 'Thug'"));
    EXPECT_TRUE(thug->IsActiveSelf());
    EXPECT_EQ(GroupActor(), thug);

    // The first entry has a live actor but false in its last field; the second has true there but
    // a null actor. Neither gives a result, and thug stays active.
    utility->batchReplacements = {{thug, CharacterAssetReference("alien2"), false}, {nullptr, {}, true}};
    EXPECT_TRUE(utility->ExecuteBatchReplacements().empty());
    EXPECT_TRUE(thug->IsActiveSelf());
}

} // namespace
} // namespace varnel
