/*
 * Runs the actor replacement example through its public methods and judges it by what it logs. The
 * first test gives it nothing to work with and expects each gap to be named. The second walks
 * through replacing, status and restoring, where each step depends on the replacements left by the
 * one before.
 */
#include "Scripts/Development/Cutscenes/ActorReplacementExample.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using ActorReplacementExampleTest = WorldTest;

TEST_F(ActorReplacementExampleTest, AnEmptyExampleListsEveryGapAndAddsItsUtility) {
    const Handle<SceneObject> object = Spawn(R"({"components": {"ActorReplacementExample": {"runtimeAssetId": ""}}})");
    EXPECT_TRUE(object->GetComponent<ActorReplacementUtility>());
    const Handle<ActorReplacementExample> example = object->GetComponent<ActorReplacementExample>();
    // Adds one blank pair, which is what the two "Batch replacement 0" errors refer to.
    example->AddActorAssetPair();
    example->ValidateSetup();
    // The match is exact in number and order, so a new validation message has to be added here at
    // its place.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Setup validation failed:", "  - No actors assigned to replace",
                                     "  - No asset IDs assigned", "  - Batch replacement 0: Actor is null",
                                     "  - Batch replacement 0: Asset ID is empty", "  - Runtime actor is not assigned",
                                     "  - Runtime asset ID is empty"));
    example->ClearBatchReplacements();
    example->ExampleReplaceSingleActor();
    EXPECT_TRUE(log.Contains("Please add actors and asset IDs to the lists first"));
}

// Two actors replaced as pairs, one restored by name, then the rest; the status tells both objects of each.
TEST_F(ActorReplacementExampleTest, ReplacesInPairsAndRestoresOneByNameThenTheRest) {
    // Three asset IDs stand against two actors, so the surplus "alien1" makes no pair and the
    // count is 2.
    const Handle<ActorReplacementExample> example =
        Spawn(R"({"children": [{"name": "Thug"}, {"name": "Lookout"}, {"name": "Replacer", "components": {
            "ActorReplacementExample": {"actorsToReplace": ["../Thug", "../Lookout"],
            "replacementAssetIds": ["insurgent", "alien2", "alien1"]}}}]})")
            .Find("Replacer")
            ->GetComponent<ActorReplacementExample>();
    example->ExampleReplaceMultipleActors();
    EXPECT_TRUE(log.Contains("✅ Successfully replaced 2 actors"));
    example->ShowReplacementStatus();
    EXPECT_TRUE(log.Contains("Total replaced actors: 2"));
    EXPECT_EQ(log.Count("  - Replacement: Thug"), 1);
    EXPECT_EQ(log.Count("  - Original: Lookout"), 1);

    example->ExampleRestoreSpecificActor();
    EXPECT_TRUE(log.Contains("✅ Successfully restored actor 'Thug'"));
    example->ExampleRestoreAllActors();
    // Thug is already back, so of the two replacements one is left to restore.
    EXPECT_TRUE(log.Contains("✅ Restored 1 original actors"));
    example->ExampleRestoreSpecificActor();
    EXPECT_TRUE(log.Contains("No replacement found for actor 'Thug'"));
}

} // namespace
} // namespace varnel
