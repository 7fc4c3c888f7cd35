/*
 * Runs an ActorReplacementUtility by hand and reports what came of it in the log. The replace
 * methods check the fields they need, hand the actors and asset ids to the utility that Utility()
 * supplies, and log a success or a count. Restoring and the status listing go by actor name, which
 * is the key the utility is asked with. ValidateSetup only reads the fields and never touches the
 * utility.
 */
#include "Scripts/Development/Cutscenes/ActorReplacementExample.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(ActorReplacementExample)

namespace {

constexpr std::string_view kFillListsFirst = "Please add actors and asset IDs to the lists first";

// An empty handle prints as text instead of being dereferenced, so one absent object does not cut
// the status listing short.
std::string NameOrNull(const Handle<SceneObject>& object) {
    return object ? object->Name() : "NULL";
}

} // namespace

// Tries the cached handle, then a component already on the owner, then adds one, so the reference
// returned has a target. The handle is tested on each call, which lets any method be used without
// relying on Awake having run.
ActorReplacementUtility& ActorReplacementExample::Utility() {
    if (!replacementUtility)
        replacementUtility = Owner().GetComponent<ActorReplacementUtility>();
    if (!replacementUtility)
        replacementUtility = Owner().AddComponent<ActorReplacementUtility>();
    return *replacementUtility;
}

void ActorReplacementExample::ExampleReplaceSingleActor() {
    if (actorsToReplace.empty() || replacementAssetIds.empty())
        return Log::Warning("{}", kFillListsFirst);
    const Handle<SceneObject> actor = actorsToReplace.front();
    const std::string& assetId = replacementAssetIds.front();
    // Lists that are not empty only prove that a first slot exists; the slot itself may still hold
    // an empty handle or an empty id.
    if (!actor || assetId.empty())
        return Log::Warning("Please assign an actor and asset ID first");
    // The name is copied before the call, so the message does not depend on what the replacement
    // does to the actor.
    const std::string name = actor->Name();
    if (Utility().ReplaceActor(actor, assetId))
        Log::Info("✅ Successfully replaced actor '{}' with asset '{}'", name, assetId);
}

void ActorReplacementExample::ExampleReplaceMultipleActors() {
    if (actorsToReplace.empty() || replacementAssetIds.empty())
        return Log::Warning("{}", kFillListsFirst);
    std::vector<std::pair<Handle<SceneObject>, std::string>> pairs;
    // Stops at the shorter list. With three actors and two ids, indices 0 and 1 are looked at and
    // the third actor is left alone; if id 0 is empty, only the pair at index 1 is passed on.
    for (std::size_t i = 0; i < std::min(actorsToReplace.size(), replacementAssetIds.size()); ++i)
        if (actorsToReplace[i] && !replacementAssetIds[i].empty())
            pairs.emplace_back(actorsToReplace[i], replacementAssetIds[i]);
    if (pairs.empty())
        return Log::Warning("No valid actor-asset pairs found");
    // Counts what the utility returned, not the pairs that were handed to it.
    Log::Info("✅ Successfully replaced {} actors", Utility().ReplaceMultipleActors(pairs).size());
}

// Nothing is checked beforehand, so an empty result is also logged as completed, with 0 actors.
void ActorReplacementExample::ExampleExecuteBatchReplacements() {
    Log::Info("✅ Batch replacement completed with {} actors replaced", Utility().ExecuteBatchReplacements().size());
}

void ActorReplacementExample::ExampleRuntimeReplacement() {
    if (!runtimeActor)
        return Log::Warning("Please assign a runtime actor first");
    if (runtimeAssetId.empty())
        return Log::Warning("Please assign a runtime asset ID first");
    // Taken before the replacement, as in ExampleReplaceSingleActor. A replacement that returns
    // false logs nothing here.
    const std::string name = runtimeActor->Name();
    if (Utility().ReplaceActor(runtimeActor, runtimeAssetId))
        Log::Info("✅ Successfully replaced runtime actor '{}' with asset '{}'", name, runtimeAssetId);
}

void ActorReplacementExample::ExampleRestoreAllActors() {
    Log::Info("✅ Restored {} original actors", Utility().RestoreAllOriginalActors());
}

void ActorReplacementExample::ExampleRestoreSpecificActor() {
    // The first handle must still lead to an object, because its name is what the utility is asked
    // for. An empty list and an empty first slot get the same warning.
    if (actorsToReplace.empty() || !actorsToReplace.front())
        return Log::Warning("Please add actors to the list first");
    const std::string name = actorsToReplace.front()->Name();
    if (Utility().RestoreOriginalActor(name))
        Log::Info("✅ Successfully restored actor '{}'", name);
    else
        Log::Warning("No replacement found for actor '{}'", name);
}

void ActorReplacementExample::AddActorAssetPair() {
    // The new pair is enabled by default, so ValidateSetup reports both its actor and its asset id
    // until they are filled in.
    batchReplacements.emplace_back();
    Log::Info("Added new actor-asset pair to batch replacements");
}

void ActorReplacementExample::ClearBatchReplacements() {
    batchReplacements.clear();
    Log::Info("Cleared all batch replacements");
}

void ActorReplacementExample::ShowReplacementStatus() {
    ActorReplacementUtility& utility = Utility();
    const std::vector<std::string> names = utility.GetReplacedActorNames();
    Log::Info("=== Current Replacement Status ===");
    Log::Info("Total replaced actors: {}", names.size());
    for (const std::string& name : names) {
        Log::Info("Actor '{}':", name);
        Log::Info("  - Replacement: {}", NameOrNull(utility.GetReplacementActor(name)));
        Log::Info("  - Original: {}", NameOrNull(utility.GetOriginalActor(name)));
    }
}

// Gathers the problems first and logs them last, so the log holds either the single pass line or
// the error heading followed by each gap. With the default fields there are three: no actors, no
// asset ids and no runtime actor; the runtime id is already filled. The two lists may differ in
// length without a report.
void ActorReplacementExample::ValidateSetup() const {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < actorsToReplace.size(); ++i)
        if (!actorsToReplace[i])
            problems.push_back(fmt::format("Actor at index {} is null", i));
    if (actorsToReplace.empty())
        problems.emplace_back("No actors assigned to replace");
    for (std::size_t i = 0; i < replacementAssetIds.size(); ++i)
        if (replacementAssetIds[i].empty())
            problems.push_back(fmt::format("Asset ID at index {} is empty", i));
    if (replacementAssetIds.empty())
        problems.emplace_back("No asset IDs assigned");
    for (std::size_t i = 0; i < batchReplacements.size(); ++i) {
        const ActorReplacementPair& pair = batchReplacements[i];
        // A disabled pair may stay half filled without failing the check.
        if (!pair.enabled)
            continue;
        if (!pair.actor)
            problems.push_back(fmt::format("Batch replacement {}: Actor is null", i));
        if (pair.assetId.empty())
            problems.push_back(fmt::format("Batch replacement {}: Asset ID is empty", i));
    }
    if (!runtimeActor)
        problems.emplace_back("Runtime actor is not assigned");
    if (runtimeAssetId.empty())
        problems.emplace_back("Runtime asset ID is empty");
    if (problems.empty())
        return Log::Info("✅ Setup validation passed!");
    Log::Error("Setup validation failed:");
    for (const std::string& problem : problems)
        Log::Error("  - {}", problem);
}

} // namespace varnel
